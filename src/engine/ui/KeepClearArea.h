#pragma once

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

// Marks a widget of a screen canvas (a box of the HUD) as an area that world canvases keep clear of:
// those that move (CanvasKeepClear::Move) are drawn beside it, those that hide are not drawn over it.
class KeepClearArea : public Component, public LiveList<KeepClearArea>::Entry {
public:
    ~KeepClearArea() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
