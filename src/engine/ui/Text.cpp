#include "engine/ui/Text.h"

#include "engine/ui/UiDrawContext.h"

namespace eh {

TextStyle Text::Style() const {
    TextStyle style;
    style.size = fontSize;
    style.color = color;
    style.align = alignment;
    style.verticalAlign = verticalAlignment;
    style.richText = richText;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.color == b.color && a.align == b.align &&
           a.verticalAlign == b.verticalAlign && a.richText == b.richText && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing;
}

}  // namespace

bool Text::LayoutMatches(const UiDrawContext& context, const UiRect& rect) const {
    const LayoutKey& k = cachedKey_;
    return k.valid && k.fontGeneration == context.FontGeneration() &&
           k.rasterScale == context.Frame().rasterScale && k.box == rect.size && k.text == text &&
           SameStyle(k.style, Style());
}

void Text::Draw(UiDrawContext& context, const UiRect& rect) {
    if (!context.HasFont() || text.empty()) return;
    if (!LayoutMatches(context, rect)) {
        context.LayoutText(text, Style(), rect.size, cachedGlyphs_);
        cachedKey_.text = text;
        cachedKey_.style = Style();
        cachedKey_.box = rect.size;
        cachedKey_.rasterScale = context.Frame().rasterScale;
        cachedKey_.fontGeneration = context.FontGeneration();
        cachedKey_.valid = true;
    }
    context.AddGlyphs(cachedGlyphs_, rect.min);
}

}  // namespace eh
