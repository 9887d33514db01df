#pragma once

#include "engine/runtime/Component.h"
#include "game/core/AttackTimerEvents.h"
#include "game/core/Enums.h"

namespace eh {

class GameStorage;
class Node;
class Slider;
struct SharedAssets;

// The night's countdown bar in the HUD: shown only at Night, it runs down towards daybreak. Its
// maximum is SessionDurationNight whatever the night's real length.
class AttackTimer : public Component, public AttackTimerEvents {
public:
    static constexpr float kValueSeconds = 0.5f;

    GameStorage* gameStorageSO = nullptr;
    Slider* attackTimerSlider = nullptr;
    Node* container = nullptr;

    // Builds the bar under `parent` (the game panel's root).
    static AttackTimer* Create(Node& parent, const SharedAssets& assets);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAttackTimer(int currTime);
    void TimeOfDayChanged(TimeOfDay timeOfDay);
};

}  // namespace eh
