#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class BoosterStorage;
class Node;

// The on-screen countdown of a running timed boost: the booster's icon and the seconds left. While
// it counts, the store's BoostIsActive holds and no booster drops. Drawing is the presentation's.
class BoosterControllUI : public Component {
public:
    // Starts the countdown of a booster just taken; a health booster has none.
    static inline Event<BoosterType> StartCalculationTimer;

    BoosterStorage* boosterStorageSO = nullptr;
    Node* visabilityTransform = nullptr;  // the panel
    float intervalTime = 1.0f;
    float durationView = 0.3f;
    std::string formatTimer = "{0}s.";
    int tempDuration = 30;
    int tempImplementDuration = 30;
    int tempSummator = 0;

    // What the panel shows.
    BoosterType imageBoosterSprite = BoosterType::None;
    std::string textTimer;

    void Start(BoosterType type);
    bool Counting() const { return counting_; }
    int SecondsLeft() const { return counting_ ? tempImplementDuration : 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Countdown(int duration);
    void ShowPanel(bool show);

    RoutineHandle countdown_;
    bool counting_ = false;
};

}  // namespace eh
