/*
 * Gives checked, typed access to JSON. Each DataNode pairs a pointer to one value with shared
 * ownership of the whole document, so a child stays usable after its parent node is gone. Stepping
 * into a child extends the path, and the readers check type and range before converting. Every
 * refusal goes through Fail, which throws a DataError naming the file and that path.
 */
#include "engine/storage/DataNode.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/storage/JsonFaultLocator.h"

namespace eh {

// The base class is initialised first, so the message is composed before the members move the
// strings away. An empty path, the document root, is shown as "/".
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + problem),
      file_(std::move(file)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

// value must point into the tree that root owns; nothing else keeps it alive.
DataNode::DataNode(std::shared_ptr<const Json> root, const Json* value,
                   std::shared_ptr<const std::string> file, std::string path)
    : root_(std::move(root)), value_(value), file_(std::move(file)), path_(std::move(path)) {}

DataNode DataNode::LoadFile(const std::string& path) {
    // Binary mode leaves line endings untouched, so the parser's byte positions match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

// basePath is put in front of every path, for text that is itself part of a larger document.
// Parser exceptions do not leave here as such; they become DataError with a place in the text
// where one is known.
DataNode DataNode::Parse(const std::string& text, const std::string& fileName, const std::string& basePath) {
    try {
        auto root = std::make_shared<const Json>(Json::parse(text));
        // Taken before root is moved into the node; the tree itself stays where it is.
        const Json* value = root.get();
        return DataNode(std::move(root), value, std::make_shared<const std::string>(fileName), basePath);
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1, so a fault at byte 12 is offset 11. A 0 is kept as it
        // is, because subtracting would wrap around.
        const TextPlace at = PlaceOfByte(text, e.byte == 0 ? 0 : e.byte - 1);
        throw DataError(
            fileName, basePath,
            "malformed JSON at line " + std::to_string(at.line) + ", column " + std::to_string(at.column));
    } catch (const Json::exception& e) {
        // The parser's other faults (a number beyond the range of a double) carry no position.
        const std::optional<JsonFault> fault = LocateJsonFault(text);
        // When the locator finds no number to blame, the parser's own message is passed on without
        // a position.
        if (!fault) throw DataError(fileName, basePath, e.what());
        const TextPlace at = PlaceOfByte(text, fault->byte);
        throw DataError(fileName, basePath + fault->path,
                        "number " + fault->token + " is out of range (line " + std::to_string(at.line) +
                            ", column " + std::to_string(at.column) + ")");
    }
}

// Always throws. The readers count on that: what follows a failed check would otherwise use a
// value of the wrong type.
void DataNode::Fail(const std::string& problem) const {
    throw DataError(*file_, path_, problem);
}

std::string DataNode::TypeName() const {
    return value_->type_name();
}

// A key holding null counts as present here, whereas Find treats it as absent. A value that is not
// an object has no keys, and that is no error.
bool DataNode::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    if (!value_->is_object()) Fail("expected an object, found " + TypeName());
    auto it = value_->find(key);
    // Only a missing key fails here. A null is returned as a node, and the typed reader then
    // reports "found null".
    if (it == value_->end()) Fail("missing required key '" + std::string(key) + "'");
    return DataNode(root_, &*it, file_, path_ + "/" + std::string(key));
}

// For optional data: a missing key, a null and a parent that is not an object all give an empty
// result instead of an error.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!value_->is_object()) return std::nullopt;
    auto it = value_->find(key);
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return DataNode(root_, &*it, file_, path_ + "/" + std::string(key));
}

std::vector<std::string> DataNode::Keys() const {
    if (!value_->is_object()) Fail("expected an object, found " + TypeName());
    std::vector<std::string> keys;
    for (auto it = value_->begin(); it != value_->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void DataNode::OnlyKeys(std::initializer_list<std::string_view> allowed) const {
    OnlyKeys(allowed, {});
}

// A key passes if either list has it, so a caller can join its own keys with a shared set. Keys()
// has already refused anything but an object.
void DataNode::OnlyKeys(std::initializer_list<std::string_view> allowed,
                        std::initializer_list<std::string_view> alsoAllowed) const {
    const auto listed = [](std::initializer_list<std::string_view> list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    for (const auto& key : Keys()) {
        // The child node is built only to make the error point at the offending key rather than at
        // the object around it.
        if (!listed(allowed, key) && !listed(alsoAllowed, key))
            DataNode(root_, &(*value_)[key], file_, path_ + "/" + key).Fail("unknown key '" + key + "'");
    }
}

std::size_t DataNode::Size() const {
    if (!value_->is_array()) Fail("expected an array, found " + TypeName());
    return value_->size();
}

DataNode DataNode::operator[](std::size_t index) const {
    // Size() fails first when the value is not an array, so the index is compared only with a real
    // length.
    if (index >= Size()) Fail("index " + std::to_string(index) + " is out of range");
    return DataNode(root_, &(*value_)[index], file_, path_ + "/" + std::to_string(index));
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> out;
    const std::size_t n = Size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back((*this)[i]);
    return out;
}

float DataNode::Float() const {
    if (!value_->is_number()) Fail("expected a number, found " + TypeName());
    const double v = value_->get<double>();
    if (!std::isfinite(v)) Fail("expected a finite number");
    // Checked as a double, before narrowing: 1e39 fits a double but not a float, and converting it
    // would be undefined behaviour.
    if (std::fabs(v) > FLT_MAX)
        Fail("number " + value_->dump() + " is out of range (at most 3.4e38 either way)");
    return static_cast<float>(v);
}

// Accepts only numbers stored as integers. Even 2.0 is refused, because it is stored as floating
// point.
int DataNode::Int() const {
    auto outOfRange = [this] {
        Fail("whole number " + value_->dump() + " is out of range (" + std::to_string(INT_MIN) + " to " +
             std::to_string(INT_MAX) + ")");
    };
    // Must come before the signed case, since the library also reports unsigned values as
    // integers. Comparing in 64 bits refuses 3000000000 instead of letting it wrap to a negative
    // int.
    if (value_->is_number_unsigned()) {
        if (value_->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) outOfRange();
        return static_cast<int>(value_->get<std::uint64_t>());
    }
    if (value_->is_number_integer()) {
        const std::int64_t v = value_->get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) outOfRange();
        return static_cast<int>(v);
    }
    // Whole numbers beyond 64 bits arrive as floating point.
    if (value_->is_number_float()) {
        // This branch only picks the better message: 1e20 is reported as out of range, while 2.5
        // falls through to "expected a whole number".
        const double v = value_->get<double>();
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) > INT_MAX) outOfRange();
    }
    Fail("expected a whole number, found " + TypeName());
}

int DataNode::PositiveInt() const {
    const int v = Int();
    if (v <= 0) Fail("expected a whole number above 0, found " + std::to_string(v));
    return v;
}

int DataNode::NonNegativeInt() const {
    const int v = Int();
    if (v < 0) Fail("expected a whole number of 0 or more, found " + std::to_string(v));
    return v;
}

float DataNode::PositiveFloat() const {
    const float v = Float();
    // The test sees the value after narrowing, so 1e-60, which becomes 0 as a float, is refused
    // too. The message prints the number as stored, before narrowing.
    if (!(v > 0.0f)) Fail("expected a number above 0, found " + value_->dump());
    return v;
}

float DataNode::NonNegativeFloat() const {
    const float v = Float();
    if (v < 0.0f) Fail("expected a number of 0 or more, found " + value_->dump());
    return v;
}

glm::vec3 DataNode::PositiveVec3() const {
    // Vec3() checks the length and that each component is a number; the loop then fails on the
    // component itself, so the path ends in its index.
    const glm::vec3 v = Vec3();
    for (std::size_t i = 0; i < 3; ++i)
        if (!(v[static_cast<int>(i)] > 0.0f))
            (*this)[i].Fail("expected a number above 0, found " + (*this)[i].value_->dump());
    return v;
}

bool DataNode::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false, found " + TypeName());
    return value_->get<bool>();
}

std::string DataNode::String() const {
    if (!value_->is_string()) Fail("expected a string, found " + TypeName());
    return value_->get<std::string>();
}

glm::vec2 DataNode::Vec2() const {
    if (Size() != 2) Fail("expected [x, y]");
    return {(*this)[std::size_t{0}].Float(), (*this)[1].Float()};
}

glm::vec3 DataNode::Vec3() const {
    if (Size() != 3) Fail("expected [x, y, z]");
    return {(*this)[std::size_t{0}].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

// Text channels are scaled from 0-255 to 0-1, but list values are taken as they stand, neither
// scaled nor clamped. Alpha is 1 when left out in either form.
glm::vec4 DataNode::Color() const {
    if (value_->is_string()) {
        const std::string s = String();
        // The length is tested before s[0] is read. Requiring hex digits throughout matters
        // because stoi would accept a sign or stop early at a bad character.
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        std::all_of(s.begin() + 1, s.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
        // Channel i starts at character 1 + 2i: in "#FF8000" channel 1 is "80", 128 / 255, about
        // 0.502.
        auto channel = [&](int i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
        return {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.0f};
    }
    const std::size_t n = Size();
    if (n != 3 && n != 4) Fail("expected a colour [r, g, b] or [r, g, b, a]");
    glm::vec4 c{(*this)[std::size_t{0}].Float(), (*this)[1].Float(), (*this)[2].Float(),
                n == 4 ? (*this)[3].Float() : 1.0f};
    return c;
}

// This and the overloads below hand ValueOr the reader of the same name that takes no key, so the
// type and range rules are written once, in those readers.
float DataNode::Float(std::string_view key, float fallback) const {
    return ValueOr(key, fallback, &DataNode::Float);
}
int DataNode::Int(std::string_view key, int fallback) const {
    return ValueOr(key, fallback, &DataNode::Int);
}
bool DataNode::Bool(std::string_view key, bool fallback) const {
    return ValueOr(key, fallback, &DataNode::Bool);
}
std::string DataNode::String(std::string_view key, const std::string& fallback) const {
    return ValueOr(key, fallback, &DataNode::String);
}
glm::vec3 DataNode::Vec3(std::string_view key, const glm::vec3& fallback) const {
    return ValueOr(key, fallback, &DataNode::Vec3);
}
int DataNode::PositiveInt(std::string_view key, int fallback) const {
    return ValueOr(key, fallback, &DataNode::PositiveInt);
}
int DataNode::NonNegativeInt(std::string_view key, int fallback) const {
    return ValueOr(key, fallback, &DataNode::NonNegativeInt);
}
float DataNode::PositiveFloat(std::string_view key, float fallback) const {
    return ValueOr(key, fallback, &DataNode::PositiveFloat);
}
float DataNode::NonNegativeFloat(std::string_view key, float fallback) const {
    return ValueOr(key, fallback, &DataNode::NonNegativeFloat);
}

}  // namespace eh
