#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace eh {

class Canvas;
class StatusBarPortal;
class Text;

// Draws a portal's panel: the name of the world it leads to and, while it is closed, what it waits
// for, on a canvas that the bar tilts up toward the camera as the hero steps close.
class PortalPanelView : public Component {
public:
    static constexpr float kUnitsPerCanvasUnit = 0.006f;

    StatusBarPortal* bar = nullptr;

    static PortalPanelView* Attach(StatusBarPortal& bar);

    Canvas* PanelCanvas() const { return canvas_; }
    const Text* LeadsToText() const { return leadsTo_; }
    const Text* NeedsText() const { return needs_; }

    void Refresh();
    void LateUpdate() override;

private:
    void Build();

    Canvas* canvas_ = nullptr;
    Text* leadsTo_ = nullptr;
    Text* needs_ = nullptr;
    std::string shownLeadsTo_;
    std::string shownNeeds_;
    bool shown_ = false;
};

}  // namespace eh
