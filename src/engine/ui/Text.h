#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eh {

// A text in its node's rectangle. Rich-text tags (<color>, <size>) are understood unless switched
// off; `color` is the colour of untagged text.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    TextAlign alignment = TextAlign::Center;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    bool richText = true;
    bool wrap = false;
    float lineSpacing = 1.0f;

    void Draw(UiDrawContext& context, const UiRect& rect) override;
    TextStyle Style() const;
};

}  // namespace eh
