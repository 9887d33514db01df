#pragma once

#include "engine/runtime/Component.h"
#include "engine/ui/UiAction.h"

namespace eh {

// Clicks on the graphics of its node (and of its children that are not receivers themselves) call
// onClick while the button is interactable. A button that is not interactable still blocks the tap.
class Button : public Component {
public:
    bool interactable = true;
    UiAction onClick;
};

}  // namespace eh
