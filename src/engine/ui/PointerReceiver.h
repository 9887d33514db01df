#pragma once

#include "engine/runtime/Component.h"
#include "engine/ui/UiAction.h"

namespace eh {

// Receives the pointer on the graphics of its node (and of its children that are not receivers
// themselves): pressed, released (on the receiver that was pressed, wherever the release happens),
// and clicked (released over the same receiver that was pressed).
class PointerReceiver : public Component {
public:
    UiAction onPointerDown;
    UiAction onPointerUp;
    UiAction onClick;
};

}  // namespace eh
