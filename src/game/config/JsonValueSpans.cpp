/*
 * Walks a JSON text once, by recursive descent from the constructor, and records the byte range of
 * each value and the keys of each object under their JSON pointers. The parsing methods share the
 * cursor at_: each starts on the first character of its construct and leaves at_ just past the
 * last, so Value can take a span from two cursor readings. Find and KeysOf read only the finished
 * maps. For {"a": 5} the root, whose pointer is empty, spans 0 to 8 and /a spans 6 to 7.
 */
#include "game/config/JsonValueSpans.h"

#include <stdexcept>

namespace eh {

namespace {
constexpr int kMaxDepth = 200;
}

JsonValueSpans::JsonValueSpans(const std::string& text) : text_(text) {
    SkipSpace();
    Value("");
    SkipSpace();
    if (at_ != text_.size()) Fail("text after the document");
}

const JsonValueSpans::Span* JsonValueSpans::Find(const std::string& pointer) const {
    auto it = spans_.find(pointer);
    return it == spans_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* JsonValueSpans::KeysOf(const std::string& pointer) const {
    auto it = keys_.find(pointer);
    return it == keys_.end() ? nullptr : &it->second;
}

// Turns a/b~c into a~1b~0c. One pass over the key keeps the '~' of an inserted "~1" from being
// escaped again.
std::string JsonValueSpans::Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

void JsonValueSpans::Fail(const std::string& what) const {
    throw std::runtime_error(what + " at offset " + std::to_string(at_));
}

// The '\0' at the end of the text matches no expected character, so the callers' own checks fail
// there.
char JsonValueSpans::Peek() const {
    return at_ < text_.size() ? text_[at_] : '\0';
}

void JsonValueSpans::SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
        ++at_;
}

void JsonValueSpans::Value(const std::string& pointer) {
    const std::size_t begin = at_;
    const char c = Peek();
    if (c == '{')
        Object(pointer);
    else if (c == '[')
        Array(pointer);
    else if (c == '"')
        String();
    else
        Scalar();
    // Stored after the nested values; when a key is repeated, the span of its last value stays.
    spans_[pointer] = {begin, at_};
}

void JsonValueSpans::Object(const std::string& pointer) {
    // Objects and arrays count together: 200 open levels pass and the 201st fails, which bounds
    // the recursion.
    if (++depth_ > kMaxDepth) Fail("nested too deeply");
    ++at_;
    // Nested objects add entries to keys_ while this reference is held; std::map keeps it valid.
    // An empty object still gets an empty list, whereas KeysOf gives null for a value that is not
    // an object.
    std::vector<std::string>& keys = keys_[pointer];
    SkipSpace();
    if (Peek() == '}') {
        ++at_;
        --depth_;
        return;
    }
    for (;;) {
        SkipSpace();
        if (Peek() != '"') Fail("a key expected");
        const std::string key = String();
        keys.push_back(key);
        SkipSpace();
        if (Peek() != ':') Fail("':' expected");
        ++at_;
        SkipSpace();
        Value(pointer + "/" + Escape(key));
        SkipSpace();
        if (Peek() == ',') {
            ++at_;
            continue;
        }
        if (Peek() != '}') Fail("',' or '}' expected");
        ++at_;
        --depth_;
        return;
    }
}

void JsonValueSpans::Array(const std::string& pointer) {
    if (++depth_ > kMaxDepth) Fail("nested too deeply");
    ++at_;
    SkipSpace();
    if (Peek() == ']') {
        ++at_;
        --depth_;
        return;
    }
    for (std::size_t index = 0;; ++index) {
        SkipSpace();
        Value(pointer + "/" + std::to_string(index));
        SkipSpace();
        if (Peek() == ',') {
            // A value must follow the comma: in [1,] Scalar finds no characters before ']' and
            // fails.
            ++at_;
            continue;
        }
        if (Peek() != ']') Fail("',' or ']' expected");
        ++at_;
        --depth_;
        return;
    }
}

// Keys the editor looks for are plain; escapes are kept as written (they only need to be skipped).
std::string JsonValueSpans::String() {
    ++at_;
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
        if (text_[at_] == '\\') {
            if (at_ + 1 >= text_.size()) break;
            out += text_[at_++];
        }
        out += text_[at_++];
    }
    if (at_ >= text_.size()) Fail("unterminated string");
    ++at_;
    return out;
}

void JsonValueSpans::Scalar() {
    const std::size_t begin = at_;
    while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != ']' &&
           text_[at_] != ' ' && text_[at_] != '\n' && text_[at_] != '\r' && text_[at_] != '\t')
        ++at_;
    if (at_ == begin) Fail("a value expected");
}

}  // namespace eh
