/*
 * Finds where a JSON text stops parsing and under which path, without building a tree. The SAX
 * parser drives a tracker that keeps a stack of the open containers, and on the first fault that
 * stack is spelled out as the path. Turning a byte offset into a line and column is a separate
 * scan of the text.
 */
#include "engine/storage/JsonFaultLocator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace eh {

namespace {

using Json = nlohmann::ordered_json;

// Follows the parse with a path of open containers and records the first fault.
class PathTracker final : public nlohmann::json_sax<Json> {
public:
    std::optional<JsonFault> fault;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        open_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    // The subtraction is clamped so that a token longer than the position gives byte 0 instead of
    // wrapping: position 10 with a 3-character token gives byte 7.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        // The position is just past the token.
        fault = JsonFault{position - std::min(position, lastToken.size()), lastToken, Path()};
        // False stops the parse, so a later fault can't overwrite this one.
        return false;
    }

private:
    struct Container {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Value() {
        // Counts finished values, so the index already names the element read next: in {"a":[1,x
        // the path is "/a/1".
        if (!open_.empty() && open_.back().isArray) ++open_.back().index;
        return true;
    }
    bool Open(bool isArray) {
        open_.push_back(Container{isArray, 0, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return Value();  // the closed container was one value of its parent
    }
    std::string Path() const {
        std::string path;
        for (const Container& c : open_)
            path += "/" + (c.isArray ? std::to_string(c.index) : c.key);
        return path;
    }

    std::vector<Container> open_;
};

}  // namespace

std::optional<JsonFault> LocateJsonFault(const std::string& text) {
    PathTracker tracker;
    // The result can be ignored: an accepted text leaves the fault empty.
    Json::sax_parse(text, &tracker);
    return tracker.fault;
}

TextPlace PlaceOfByte(const std::string& text, std::size_t byte) {
    TextPlace place;
    // An offset past the end gives the place just after the last byte.
    const std::size_t end = std::min(byte, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

}  // namespace eh
