#pragma once

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiRect.h"

namespace eh {

class UiDrawContext;

// A widget that draws something in its node's rectangle. A graphic that is a raycast target catches
// taps on its rectangle (and keeps them from what lies under it).
class Graphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;

    // `rect` is the widget's rectangle in its own space; the context already maps that space.
    virtual void Draw(UiDrawContext& context, const UiRect& rect) = 0;
    // Whether a canvas-space tap at `local` (the widget's own space) lands on this graphic.
    virtual bool HitTest(const UiRect& rect, glm::vec2 local) const { return rect.Contains(local); }
};

}  // namespace eh
