/*
 * Shows the night's remaining seconds as a bar that glides between updates. Create builds the bar
 * hidden, and two events drive it from then on: the time of day switches the box on or off, and
 * each attack timer update sends the slider towards the new number of seconds. The two are
 * independent, so the value may also be updated while the bar is hidden.
 */
#include "game/ui/AttackTimer.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/ui/UiWidgets.h"

namespace eh {

// As narrow as the day countdown in its place, so that it keeps clear of the coin counter on a
// portrait screen.
AttackTimer* AttackTimer::Create(Node& parent, const SharedAssets& assets) {
    Node* holder = MakeWidget(parent, "AttackTimer", {0.5f, 1.0f}, {0.0f, -24.0f}, {380.0f, 110.0f});
    auto* timer = AddWired<AttackTimer>(*holder, assets);
    Node* box = MakeStretchedWidget(*holder, "AttackTimerContainer");
    box->AddComponent<KeepClearArea>();
    Node* label = MakeWidget(*box, "Label", {0.5f, 1.0f}, {0.0f, 0.0f}, {380.0f, 50.0f});
    SetText(*AddLabel(*label, 40.0f, Color(1.0f, 0.55f, 0.45f, 1.0f)), "怪物进攻");
    Node* bar = MakeWidget(*box, "AttackTimerSlider", {0.5f, 0.0f}, {0.0f, 6.0f}, {370.0f, 44.0f});
    auto* slider = bar->AddComponent<Slider>();
    slider->color = Color(0.05f, 0.06f, 0.1f, 0.7f);
    slider->fillColor = Color(0.85f, 0.2f, 0.25f, 1.0f);
    slider->cornerRadius = 22.0f;
    slider->padding = 5.0f;
    timer->attackTimerSlider = slider;
    timer->container = box;
    box->SetActive(false);
    return timer;
}

void AttackTimer::Awake() {
    if (container) container->SetActive(false);
}

void AttackTimer::OnEnable() {
    UpdateAttackTimerAction.Add(this, [this](int seconds) { UpdateAttackTimer(seconds); });
    // The listeners belong to the holder's component, and only the box inside is switched, so
    // hiding the bar by day leaves the holder active for the next night.
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay t) { TimeOfDayChanged(t); });
}

void AttackTimer::OnDisable() {
    UpdateAttackTimerAction.Remove(this);
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
}

void AttackTimer::UpdateAttackTimer(int currTime) {
    if (!attackTimerSlider) return;
    // The maximum is read from the parameters on every update; without a game storage the slider
    // keeps the one it has.
    if (gameStorageSO)
        attackTimerSlider->maxValue =
            static_cast<float>(gameStorageSO->GameParameters().SessionDurationNight);
    // The tween below is tagged with the slider so that this call can find it. Without the kill,
    // an update arriving within kValueSeconds would leave two tweens pulling the value to
    // different seconds.
    Tweens::Kill(attackTimerSlider);
    Tweens::To(attackTimerSlider->value, static_cast<float>(currTime), kValueSeconds)
        .SetTarget(attackTimerSlider);
}

void AttackTimer::TimeOfDayChanged(TimeOfDay timeOfDay) {
    if (container) container->SetActive(timeOfDay == TimeOfDay::Night);
}

}  // namespace eh
