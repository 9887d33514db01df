#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cstdlib>

namespace eh {

namespace json_detail {

// (Strings are built by appending: g++ 12 at -O3 warns falsely about "literal" + std::string.)
std::string DescribeFound(const OrderedJson& j) {
    if (j.is_number()) return std::string("number ").append(j.dump());
    return j.type_name();
}

bool Fail(JsonReadError& error, std::string expected, const OrderedJson& found) {
    error.path.clear();
    error.message = std::string("expected ").append(expected).append(", found ").append(DescribeFound(found));
    return false;
}

namespace {

void PrependToPath(JsonReadError& error, std::string prefix) {
    if (!error.path.empty() && error.path.front() != '[') prefix.push_back('.');
    prefix.append(error.path);
    error.path = std::move(prefix);
}

}  // namespace

void PrependKey(JsonReadError& error, std::string_view key) {
    PrependToPath(error, std::string(key));
}

void PrependIndex(JsonReadError& error, std::size_t index) {
    PrependToPath(error, std::string("[").append(std::to_string(index)).append("]"));
}

std::string FormatError(const JsonReadError& error) {
    return error.path.empty() ? error.message : std::string(error.path).append(": ").append(error.message);
}

OrderedJson WriteFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest text that reads back as this float, held as the double it spells, so that the
    // document says 0.1 and not 0.10000000149011612.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

void AppendString(std::string& out, const std::string& text) {
    // Plain printable ASCII is copied here; anything else goes through nlohmann's escaping and
    // UTF-8 checks, so that the text stays the same as a dump of the tree.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80) {
            out += WriteJsonText(OrderedJson(text));
            return;
        }
    }
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendNumber(std::string& out, std::int64_t value) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The routine nlohmann's own dump uses, so that both give the same digits and form.
    char text[64];
    char* end = nlohmann::detail::to_chars(text, text + sizeof text, value);
    out.append(text, end);
}

void AppendFloat(std::string& out, float value) {
    const OrderedJson j = WriteFloat(value);
    if (j.is_null()) {
        out += "null";
    } else {
        AppendNumber(out, j.get<double>());
    }
}

void AppendJson(std::string& out, const OrderedJson& j) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        AppendNumber(out, j.get<std::int64_t>());
    } else if (j.is_number_float()) {
        AppendNumber(out, j.get<double>());
    } else if (j.is_string()) {
        AppendString(out, j.get_ref<const std::string&>());
    } else {
        out += WriteJsonText(j);
    }
}

}  // namespace json_detail

std::string WriteJsonText(const OrderedJson& j) {
    // A string that is not valid UTF-8 is written with replacement characters instead of throwing.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

JsonReadResult ParseJsonText(std::string_view text, OrderedJson& out) {
    try {
        out = OrderedJson::parse(text);
        return {};
    } catch (const OrderedJson::exception& e) {
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
        if (!what.empty() && what.front() == '[') {
            const auto close = what.find("] ");
            if (close != std::string::npos) what.erase(0, close + 2);
        }
        return {false, std::string("malformed JSON: ").append(what)};
    }
}

}  // namespace eh
