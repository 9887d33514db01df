/*
 * Switches a torch's light and fire with the time of day and varies the light's intensity while it
 * is on. Awake records the intensity that OnEnable builds the flicker range from, so it must run
 * first.
 */
#include "game/presentation/TorchLight.h"

#include <cmath>

#include "engine/math/PerlinNoise.h"
#include "engine/render/PointLight.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void TorchLight::Awake() {
    lightTorch = GetNode().GetComponent<PointLight>();
    if (lightTorch) baseIntensity = lightTorch->intensity;
}

// A torch that wakes later (its zone has just opened) lights up if it is night already.
void TorchLight::OnEnable() {
    // Starting from the recorded base keeps repeated enabling from raising the range: base 2 and
    // addIntensity 1 give 2 to 3 each time.
    minIntensity = baseIntensity;
    maxIntensity = baseIntensity + addIntensity;
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay t) { TimeOfDayChanged(t); });
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    TimeOfDayChanged(record ? record->CurrencyTimeOfDay : TimeOfDay::Day);
}

void TorchLight::OnDisable() {
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
}

void TorchLight::TimeOfDayChanged(TimeOfDay timeOfDay) {
    if (!particleFire) return;
    const bool on = timeOfDay == TimeOfDay::Night;
    if (lightTorch) lightTorch->SetEnabled(on);
    particleFire->SetActive(on);
}

bool TorchLight::LightOn() const {
    return lightTorch && lightTorch->enabled();
}

void TorchLight::Update() {
    if (!LightOn()) return;
    // Time is the sole varying input, so torches with equal smoothFactor flicker in step.
    const float noise = PerlinNoise(static_cast<float>(Time::time) * smoothFactor, 0.0f);
    lightTorch->intensity = std::lerp(minIntensity, maxIntensity, noise);
}

}  // namespace eh
