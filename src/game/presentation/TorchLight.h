#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class Node;
class PlayerStorage;
class PointLight;

// A torch of the camp: its light and its fire burn only at night, and the flame flickers by noise
// between its own intensity and `addIntensity` more. A torch without a fire ignores the time of day.
class TorchLight : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;  // the time of day a torch wakes into
    PointLight* lightTorch = nullptr;
    Node* particleFire = nullptr;
    float smoothFactor = 1.0f;
    float addIntensity = 1.0f;
    float baseIntensity = 0.0f;
    float minIntensity = 0.0f;
    float maxIntensity = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void TimeOfDayChanged(TimeOfDay timeOfDay);
    bool LightOn() const;
};

}  // namespace eh
