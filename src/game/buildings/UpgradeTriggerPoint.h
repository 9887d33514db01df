#pragma once

#include "engine/runtime/Component.h"

namespace eh {

// The ground marker of a status bar. Value 1 is idle, 0 fully charged.
class UpgradeTriggerPoint : public Component {
public:
    float Value = 1.0f;

    virtual void SetTriggerValue(float delta) { Value = delta; }
};

}  // namespace eh
