#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cstdlib>

namespace eh {

namespace json_detail {

std::string DescribeFound(const OrderedJson& j) {
    if (j.is_number()) return "number " + j.dump();
    return j.type_name();
}

bool Fail(JsonReadError& error, std::string expected, const OrderedJson& found) {
    error.path.clear();
    error.message = "expected " + std::move(expected) + ", found " + DescribeFound(found);
    return false;
}

void PrependKey(JsonReadError& error, std::string_view key) {
    std::string path(key);
    if (!error.path.empty() && error.path.front() != '[') path += '.';
    error.path = path + error.path;
}

void PrependIndex(JsonReadError& error, std::size_t index) {
    std::string path = "[" + std::to_string(index) + "]";
    if (!error.path.empty() && error.path.front() != '[') path += '.';
    error.path = path + error.path;
}

std::string FormatError(const JsonReadError& error) {
    return error.path.empty() ? error.message : error.path + ": " + error.message;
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
        return {false, "malformed JSON: " + what};
    }
}

}  // namespace eh
