/*
 * Converts an SDK callback between its JSON text and the struct. Parse stops at the first problem
 * and leaves the reason in error; ToJson writes the form Parse reads back.
 */
#include "game/ads/CallBackInfo.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace eh {

namespace {
// Counted in bytes, as size() does: a field of 256 passes, one of 257 is refused.
constexpr std::size_t kMaxFieldLength = 256;

// False means that Parse must give up. A missing optional field returns true and leaves out and
// error untouched.
bool ReadField(const nlohmann::json& object, const char* name, bool required, std::string& out,
               std::string& error) {
    auto it = object.find(name);
    if (it == object.end()) {
        if (required) error = std::string("no \"") + name + "\"";
        return !required;
    }
    if (!it->is_string()) {
        error = std::string("\"") + name + "\" is a " + it->type_name() + ", not a string";
        return false;
    }
    out = it->get<std::string>();
    if (out.size() > kMaxFieldLength) {
        error = std::string("\"") + name + "\" is " + std::to_string(out.size()) + " characters long";
        return false;
    }
    return true;
}
}  // namespace

// The whole text must be the number: "2" gives 2 and "-1" gives -1, while "2x", a lone "-" and
// "99999999999" give nullopt.
std::optional<int> CallBackInfo::Slot() const {
    int value = 0;
    const char* begin = param.data();
    const char* end = begin + param.size();
    if (param.empty() || (param[0] != '-' && (param[0] < '0' || param[0] > '9'))) return std::nullopt;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<CallBackInfo> CallBackInfo::Parse(const std::string& json, std::string& error) {
    if (json.size() > MaxMessageLength) {
        error = "the message is " + std::to_string(json.size()) + " characters long";
        return std::nullopt;
    }
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!value.is_object()) {
        error = std::string("a JSON ") + value.type_name() + ", not an object";
        return std::nullopt;
    }
    CallBackInfo info;
    if (!ReadField(value, "type", true, info.type, error) ||
        !ReadField(value, "param", true, info.param, error) ||
        !ReadField(value, "msg", false, info.msg, error))
        return std::nullopt;
    return info;
}

// The ordered type keeps the fields in the order they are set here; the plain one would sort them
// by name.
std::string CallBackInfo::ToJson() const {
    nlohmann::ordered_json out;
    out["type"] = type;
    out["param"] = param;
    out["msg"] = msg;
    return out.dump();
}

}  // namespace eh
