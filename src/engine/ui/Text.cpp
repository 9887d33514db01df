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

void Text::Draw(UiDrawContext& context, const UiRect& rect) {
    context.AddText(text, Style(), rect);
}

}  // namespace eh
