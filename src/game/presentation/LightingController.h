#pragma once

#include "engine/render/LightingSettings.h"
#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class SceneLighting;
struct TimesOfDayPreset;

// Lights the scene with the configuration's preset for the time of day, cross-fading (in real time)
// at every switch of the clock during play and switching at once while a world loads. Starts in
// daylight.
class LightingController : public Component {
public:
    static constexpr float kSwitchBlendSeconds = 2.0f;

    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;  // in play or loading

    // Blends from whatever is lit now to the preset of `timeOfDay`; 0 s switches at once. A time of
    // day without a preset keeps the current light.
    void SetTimeOfDay(TimeOfDay timeOfDay, float blendSeconds);
    TimeOfDay CurrentTimeOfDay() const { return timeOfDay_; }
    bool Blending() const { return blendTime_ < blendDuration_; }
    const LightingSettings& Current() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void TimeOfDayChanged(TimeOfDay timeOfDay);

    SceneLighting* lighting_ = nullptr;
    LightingSettings from_, to_;
    TimeOfDay timeOfDay_ = TimeOfDay::Day;
    float blendTime_ = 0.0f, blendDuration_ = 0.0f;
};

// The renderer's lighting for a preset.
LightingSettings LightingFromPreset(const TimesOfDayPreset& preset);

}  // namespace eh
