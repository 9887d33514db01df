#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace eh {

// Where every value of a JSON text lies, by its JSON pointer ("/objects/3/settings/price"), so that
// a tool can rewrite one value and leave every other byte of the file as it was. Objects also
// list their keys in the order written.
class JsonValueSpans {
public:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;  // one past the value's last character
    };

    // Throws std::runtime_error naming the offset of a fault.
    explicit JsonValueSpans(const std::string& text);

    const Span* Find(const std::string& pointer) const;
    const std::vector<std::string>* KeysOf(const std::string& pointer) const;

    static std::string Escape(const std::string& key);  // one pointer step

private:
    void Value(const std::string& pointer);
    void Object(const std::string& pointer);
    void Array(const std::string& pointer);
    std::string String();
    void Scalar();
    void SkipSpace();
    char Peek() const;
    [[noreturn]] void Fail(const std::string& what) const;

    const std::string& text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::map<std::string, Span> spans_;
    std::map<std::string, std::vector<std::string>> keys_;
};

}  // namespace eh
