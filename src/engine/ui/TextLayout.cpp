#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace eh {

namespace {
// Chinese and Latin closing punctuation: a wrapped line never starts with one of these; the
// character before it goes down with it.
bool NoLineStart(char32_t cp) {
    static constexpr std::u32string_view kClosing = U"。，、；：！？）」』》〉】〕”’…・.,;:!?)]}";
    return kClosing.find(cp) != std::u32string_view::npos;
}
}  // namespace

void TextLayout::CollectItems(FontAtlas& font, std::string_view text, const TextStyle& style,
                              float rasterScale) {
    items_.clear();
    if (style.richText) {
        ParseRichText(text, style.color, style.size, runs_);
    } else {
        runs_.assign(1, TextRun{text, style.color, style.size});
    }
    for (const TextRun& run : runs_) {
        const int pixelSize = FontAtlas::ClampPixelSize(run.size * rasterScale);
        const float scale = run.size / static_cast<float>(pixelSize);
        const float ascender = font.Ascender(pixelSize) * scale;
        const float lineHeight = font.LineHeight(pixelSize) * scale;
        for (std::size_t pos = 0; pos < run.text.size();) {
            const char32_t cp = DecodeUtf8(run.text, pos);
            if (cp == '\r') continue;
            Item item{Glyph{}, run.color, scale, ascender, lineHeight, cp == '\n', cp == ' ' || cp == '\t',
                      false};
            item.noLineStart = NoLineStart(cp);
            if (!item.lineBreak) item.glyph = font.GetGlyph(cp == '\t' ? U' ' : cp, pixelSize);
            items_.push_back(item);
        }
    }
}

float TextLayout::ItemsWidth(std::size_t begin, std::size_t end) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
        width += items_[i].glyph.advance * items_[i].scale;
    return width;
}

void TextLayout::CloseLine(std::size_t begin, std::size_t end, float lineSpacing) {
    Line line{begin, end, 0.0f, 0.0f, 0.0f};
    // Trailing spaces take no room at the end of a line (they matter for right and centre alignment).
    std::size_t visibleEnd = end;
    while (visibleEnd > begin && (items_[visibleEnd - 1].space || items_[visibleEnd - 1].lineBreak))
        --visibleEnd;
    line.width = ItemsWidth(begin, visibleEnd);
    for (std::size_t i = begin; i < end; ++i) {
        line.ascender = std::max(line.ascender, items_[i].ascender);
        line.height = std::max(line.height, items_[i].lineHeight);
    }
    if (begin == end || line.height == 0.0f) {
        // An empty line keeps the height of the line break that made it.
        const Item* ref =
            begin < items_.size() ? &items_[begin] : (items_.empty() ? nullptr : &items_.back());
        if (ref) {
            line.ascender = ref->ascender;
            line.height = ref->lineHeight;
        }
    }
    line.height *= lineSpacing;
    lines_.push_back(line);
}

void TextLayout::BreakLines(const TextStyle& style, float boxWidth) {
    lines_.clear();
    std::size_t lineStart = 0;
    std::size_t lastSpace = SIZE_MAX;
    float x = 0.0f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (item.lineBreak) {
            CloseLine(lineStart, i + 1, style.lineSpacing);
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            x = 0.0f;
            continue;
        }
        const float advance = item.glyph.advance * item.scale;
        if (style.wrap && !item.space && i > lineStart && x + advance > boxWidth) {
            // Break after the last space on the line, or before this character when there is none
            // (before the one ahead of it when this one is closing punctuation).
            std::size_t breakAt = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            if (breakAt == i && item.noLineStart && i > lineStart + 1) --breakAt;
            CloseLine(lineStart, breakAt, style.lineSpacing);
            lineStart = breakAt;
            lastSpace = SIZE_MAX;
            x = ItemsWidth(lineStart, i);
        }
        if (item.space) lastSpace = i;
        x += advance;
    }
    if (lineStart < items_.size() || lines_.empty() || items_.back().lineBreak)
        CloseLine(lineStart, items_.size(), style.lineSpacing);
}

glm::vec2 TextLayout::Layout(FontAtlas& font, std::string_view text, const TextStyle& style, glm::vec2 box,
                             float rasterScale, std::vector<PlacedGlyph>& out) {
    CollectItems(font, text, style, rasterScale);
    BreakLines(style, box.x);

    float totalHeight = 0.0f;
    float maxWidth = 0.0f;
    for (const Line& line : lines_) {
        totalHeight += line.height;
        maxWidth = std::max(maxWidth, line.width);
    }
    float top = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (box.y + totalHeight) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = totalHeight;

    for (const Line& line : lines_) {
        float x = 0.0f;
        if (style.align == TextAlign::Center) x = (box.x - line.width) * 0.5f;
        if (style.align == TextAlign::Right) x = box.x - line.width;
        const float baseline = top - line.ascender;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items_[i];
            const Glyph& g = item.glyph;
            if (g.size.x > 0.0f && !item.lineBreak) {
                PlacedGlyph placed;
                placed.min = {x + g.bearing.x * item.scale, baseline + (g.bearing.y - g.size.y) * item.scale};
                placed.max = placed.min + g.size * item.scale;
                placed.uvMin = g.uvMin;
                placed.uvMax = g.uvMax;
                placed.color = PackColor(item.color);
                out.push_back(placed);
            }
            x += g.advance * item.scale;
        }
        top -= line.height;
    }
    return {maxWidth, totalHeight};
}

}  // namespace eh
