#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RichText.h"

namespace eh {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24.0f;  // in layout units
    Color color = Colors::White;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool richText = true;
    bool wrap = false;  // break lines that are wider than the box (between any two characters)
    float lineSpacing = 1.0f;
};

// A glyph placed in a box whose origin is its bottom-left corner, y up.
struct PlacedGlyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};  // uv of the glyph's top-left corner
    glm::vec2 uvMax{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // RGBA8
};

// Lays text out in a box: explicit line breaks, optional wrapping, horizontal and vertical
// alignment, no kerning. `rasterScale` is atlas pixels per layout unit, so text on a scaled canvas
// is rasterised at the size it appears. Scratch space is kept between calls: no allocation once
// warm.
class TextLayout {
public:
    // Appends the glyphs of `text` to `out`; returns the size the text takes up.
    glm::vec2 Layout(FontAtlas& font, std::string_view text, const TextStyle& style, glm::vec2 box,
                     float rasterScale, std::vector<PlacedGlyph>& out);

private:
    struct Item {
        Glyph glyph;
        Color color;
        float scale;  // layout units per atlas pixel
        float ascender;
        float lineHeight;
        bool lineBreak;
        bool space;
        bool noLineStart;  // closing punctuation, which a line does not begin with
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        float ascender;
        float height;
    };

    void CollectItems(FontAtlas& font, std::string_view text, const TextStyle& style, float rasterScale);
    void BreakLines(const TextStyle& style, float boxWidth);
    void CloseLine(std::size_t begin, std::size_t end, float lineSpacing);
    float ItemsWidth(std::size_t begin, std::size_t end) const;

    std::vector<TextRun> runs_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
};

}  // namespace eh
