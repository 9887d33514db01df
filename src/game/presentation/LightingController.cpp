/*
 * Turns time-of-day presets into light settings and writes them to the SceneLighting on its node.
 * A clock event reaches TimeOfDayChanged, which picks the blend length, and SetTimeOfDay then
 * records the start and target of the fade. LateUpdate moves the live settings between the two
 * until the blend time is used up.
 */
#include "game/presentation/LightingController.h"

#include <algorithm>

#include "engine/render/SceneLighting.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/config/GameStorage.h"
#include "game/config/TimesOfDayPreset.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GlobalTimerEvents.h"

namespace eh {

LightingSettings LightingFromPreset(const TimesOfDayPreset& preset) {
    LightingSettings s;
    s.sunDirection = preset.SunDirection();
    s.sunColor = glm::vec3(preset.LightColor);
    s.sunIntensity = preset.LightIntensity;
    s.shadowStrength = std::clamp(preset.ShadowStrenght, 0.0f, 1.0f);
    s.ambientSky = glm::vec3(preset.EnviromentLighting.SkyColor);
    s.ambientEquator = glm::vec3(preset.EnviromentLighting.EquatorColor);
    s.ambientGround = glm::vec3(preset.EnviromentLighting.GroundColor);
    s.fogEnabled = preset.EnviromentFog.UseFog;
    s.fogMode = FogMode::ExponentialSquared;
    s.fogColor = glm::vec3(preset.EnviromentFog.FogColor);
    s.fogDensity = preset.EnviromentFog.Density;
    // The camera looks down on the camp: what shows of the sky is mostly near the horizon.
    s.skyColor = glm::mix(glm::vec3(preset.SkyTopColor), glm::vec3(preset.SkyHorizonColor), 0.65f);
    return s;
}

void LightingController::Awake() {
    lighting_ = GetNode().GetComponent<SceneLighting>();
    if (!lighting_) lighting_ = GetNode().AddComponent<SceneLighting>();
    // Needs lighting_ to be set first, because SetTimeOfDay does nothing without it.
    SetTimeOfDay(TimeOfDay::Day, 0.0f);
}

void LightingController::OnEnable() {
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay t) { TimeOfDayChanged(t); });
}

void LightingController::OnDisable() {
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
}

// A world that loads starts in its light at once; the clock's switches in play fade.
void LightingController::TimeOfDayChanged(TimeOfDay timeOfDay) {
    // No container counts as not in play, so the light then switches at once.
    const bool inPlay = dependencyContainerSO && dependencyContainerSO->InGame;
    SetTimeOfDay(timeOfDay, inPlay ? kSwitchBlendSeconds : 0.0f);
}

const LightingSettings& LightingController::Current() const {
    return lighting_->settings;
}

void LightingController::SetTimeOfDay(TimeOfDay timeOfDay, float blendSeconds) {
    const TimesOfDayPreset* preset = gameStorageSO ? gameStorageSO->GetTimesOfDayPreset(timeOfDay) : nullptr;
    // Leaves before any field changes, so the recorded time of day and a running blend both carry
    // on.
    if (!preset || !lighting_) return;
    timeOfDay_ = timeOfDay;
    // Starts from the light as it is now, so a switch in the middle of a fade continues without a
    // jump.
    from_ = lighting_->settings;
    to_ = LightingFromPreset(*preset);
    blendTime_ = 0.0f;
    blendDuration_ = std::max(blendSeconds, 0.0f);
    // With a zero duration Blending() is false and LateUpdate would not write the target, nor may
    // it divide by zero.
    if (blendDuration_ <= 0.0f) lighting_->settings = to_;
}

void LightingController::LateUpdate() {
    if (!Blending()) return;
    // Capped so that the last step lands exactly on the target and Blending() turns false. Half a
    // second into a 2 s fade the factor is 0.25.
    blendTime_ = std::min(blendTime_ + Time::unscaledDeltaTime, blendDuration_);
    lighting_->settings = Lerp(from_, to_, blendTime_ / blendDuration_);
}

}  // namespace eh
