#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace eh {

namespace {

constexpr std::size_t kMaxDepth = 32;

enum class TagKind { None, OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
    TagKind kind = TagKind::None;
    Color color{};
    float size = 0.0f;
    std::size_t length = 0;  // including the angle brackets
};

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool ParseSize(std::string_view value, float& size) {
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, size);
    return ec == std::errc() && ptr == end && size > 0.0f && size < 10000.0f;
}

// Reads the tag that starts at text[pos] == '<'; kind None when it is not one we understand.
Tag ReadTag(std::string_view text, std::size_t pos) {
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return {};
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    Tag tag;
    tag.length = close - pos + 1;
    if (body == "/color") {
        tag.kind = TagKind::CloseColor;
    } else if (body == "/size") {
        tag.kind = TagKind::CloseSize;
    } else if (body.starts_with("color=")) {
        if (auto c = ParseColor(Unquote(body.substr(6)))) {
            tag.kind = TagKind::OpenColor;
            tag.color = *c;
        }
    } else if (body.starts_with("size=")) {
        if (ParseSize(Unquote(body.substr(5)), tag.size)) tag.kind = TagKind::OpenSize;
    }
    return tag;
}

// Fixed-depth style stacks: no allocation, and absurd nesting just stops nesting.
template <class T>
struct StyleStack {
    T values[kMaxDepth];
    std::size_t depth = 0;  // values[0] is the base
    bool Push(const T& v) {
        if (depth + 1 >= kMaxDepth) return false;
        values[++depth] = v;
        return true;
    }
    bool Pop() {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    const T& Top() const { return values[depth]; }
};

class RunBuilder {
public:
    RunBuilder(std::string_view text, std::vector<TextRun>& out) : text_(text), out_(out) {}

    void Emit(std::size_t begin, std::size_t end, const Color& color, float size) {
        if (begin == end) return;
        if (!out_.empty()) {
            TextRun& last = out_.back();
            const bool contiguous = last.text.data() + last.text.size() == text_.data() + begin;
            if (contiguous && last.color == color && last.size == size) {
                last.text = std::string_view(last.text.data(), last.text.size() + (end - begin));
                return;
            }
        }
        out_.push_back(TextRun{text_.substr(begin, end - begin), color, size});
    }

private:
    std::string_view text_;
    std::vector<TextRun>& out_;
};

bool ApplyTag(const Tag& tag, StyleStack<Color>& colors, StyleStack<float>& sizes) {
    switch (tag.kind) {
        case TagKind::OpenColor:
            colors.Push(tag.color);
            return true;
        case TagKind::CloseColor:
            return colors.Pop();
        case TagKind::OpenSize:
            sizes.Push(tag.size);
            return true;
        case TagKind::CloseSize:
            return sizes.Pop();
        case TagKind::None:
            return false;
    }
    return false;
}

}  // namespace

void ParseRichText(std::string_view text, const Color& baseColor, float baseSize, std::vector<TextRun>& out) {
    out.clear();
    StyleStack<Color> colors;
    StyleStack<float> sizes;
    colors.values[0] = baseColor;
    sizes.values[0] = baseSize;
    RunBuilder runs(text, out);

    std::size_t runStart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const Tag tag = ReadTag(text, pos);
        const Color colorBefore = colors.Top();
        const float sizeBefore = sizes.Top();
        if (tag.kind == TagKind::None || !ApplyTag(tag, colors, sizes)) {
            ++pos;  // shown as text
            continue;
        }
        runs.Emit(runStart, pos, colorBefore, sizeBefore);
        pos += tag.length;
        runStart = pos;
    }
    runs.Emit(runStart, text.size(), colors.Top(), sizes.Top());
}

void AppendPlainText(std::string_view text, std::string& out) {
    static thread_local std::vector<TextRun> runs;
    ParseRichText(text, Colors::White, 1.0f, runs);
    for (const auto& run : runs)
        out.append(run.text);
}

}  // namespace eh
