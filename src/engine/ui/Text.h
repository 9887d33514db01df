#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

private:
    // The last layout, reused while nothing that shapes it changes (most texts change rarely).
    struct LayoutKey {
        std::string text;
        TextStyle style;
        glm::vec2 box{-1.0f};
        float rasterScale = 0.0f;
        std::uint32_t fontGeneration = 0;
        bool valid = false;
    };
    bool LayoutMatches(const UiDrawContext& context, const UiRect& rect) const;

    LayoutKey cachedKey_;
    std::vector<PlacedGlyph> cachedGlyphs_;
};

}  // namespace eh
