#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eh {

// A fault in an authored data file: which file, where in it (a JSON path such as
// "/zones/3/price/0/Count") and what is wrong. Start-up stops on it.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string problem);
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_, path_, problem_;
};

// A read-only view of one value in an authored JSON file that knows where it is, so that every
// error it reports names the file and the path. Accessors throw DataError.
class DataNode {
public:
    using Json = nlohmann::ordered_json;

    static DataNode LoadFile(const std::string& path);  // malformed JSON reports line and column
    // basePath prefixes every reported path (for values taken out of a larger document).
    static DataNode Parse(const std::string& text, const std::string& fileName,
                          const std::string& basePath = "");

    const std::string& File() const { return *file_; }
    const std::string& Path() const { return path_; }
    const Json& Raw() const { return *value_; }

    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    bool IsNumber() const { return value_->is_number(); }
    bool IsString() const { return value_->is_string(); }
    bool IsNull() const { return value_->is_null(); }

    // Objects
    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;  // required key
    std::optional<DataNode> Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // Fails on any key outside the allowed list, naming it (catches misspelt settings).
    void OnlyKeys(std::initializer_list<std::string_view> allowed) const;
    // The same with two lists: the keys shared by a family of settings and one member's own.
    void OnlyKeys(std::initializer_list<std::string_view> allowed,
                  std::initializer_list<std::string_view> alsoAllowed) const;

    // Arrays
    std::size_t Size() const;
    DataNode operator[](std::size_t index) const;
    std::vector<DataNode> Items() const;

    // Scalars
    float Float() const;
    int Int() const;
    bool Bool() const;
    std::string String() const;
    glm::vec2 Vec2() const;
    glm::vec3 Vec3() const;
    glm::vec4 Color() const;  // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1

    // Amounts that only make sense above zero (sizes, health, radii, capacities, prices) or at zero
    // and above (indices, rewards); anything else fails naming the value.
    int PositiveInt() const;
    int NonNegativeInt() const;
    float PositiveFloat() const;
    float NonNegativeFloat() const;
    glm::vec3 PositiveVec3() const;

    // Optional members with a default
    float Float(std::string_view key, float fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    glm::vec3 Vec3(std::string_view key, const glm::vec3& fallback) const;
    int PositiveInt(std::string_view key, int fallback) const;
    int NonNegativeInt(std::string_view key, int fallback) const;
    float PositiveFloat(std::string_view key, float fallback) const;
    float NonNegativeFloat(std::string_view key, float fallback) const;

    // Enumerations by name. The enum's header supplies, found by argument-dependent lookup,
    // `bool TryParse(std::string_view, E&)` and `std::string_view EnumTypeName(E)`.
    template <class E>
    E Enum() const {
        const std::string name = String();
        E value{};
        if (!TryParse(name, value)) Fail("unknown " + std::string(EnumTypeName(E{})) + " '" + name + "'");
        return value;
    }
    template <class E>
    E Enum(std::string_view key, E fallback) const {
        auto n = Find(key);
        return n ? n->Enum<E>() : fallback;
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    DataNode(std::shared_ptr<const Json> root, const Json* value, std::shared_ptr<const std::string> file,
             std::string path);
    std::string TypeName() const;
    // The value under `key` read by `read`, or the fallback when the key is absent.
    template <class T, class F>
    T ValueOr(std::string_view key, F fallback, T (DataNode::*read)() const) const {
        auto n = Find(key);
        return n ? ((*n).*read)() : T(fallback);
    }

    std::shared_ptr<const Json> root_;
    const Json* value_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
};

}  // namespace eh
