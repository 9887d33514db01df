/*
 * Runs the seconds of a timed boost on a panel. A taken booster raises StartCalculationTimer,
 * which reaches Start while the component is enabled; Start resets the counters and runs
 * Countdown, which refreshes the text and the store's BoostIsActive every interval and hides the
 * panel at the end.
 */
#include "game/boosters/BoosterControllUI.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"

namespace eh {

void BoosterControllUI::Awake() {
    if (visabilityTransform) {
        visabilityTransform->SetLocalScale(glm::vec3(0.0f));
        visabilityTransform->SetActive(false);
    }
}

void BoosterControllUI::OnEnable() {
    StartCalculationTimer.Add(this, [this](BoosterType type) { Start(type); });
    if (!boosterStorageSO) return;
    boosterStorageSO->MarkDropTime();
    // A boost cut off by a disable picks up where it stopped: tempSummator keeps the seconds
    // already spent, so 12 of 30 leaves 18 to count.
    if (boosterStorageSO->BoostIsActive) {
        ShowPanel(true);
        countdown_ = StartRoutine(Countdown(tempDuration));
    }
}

void BoosterControllUI::OnDisable() {
    StartCalculationTimer.Remove(this);
    counting_ = false;
}

void BoosterControllUI::Start(BoosterType type) {
    if (type == BoosterType::Health || type == BoosterType::None) return;
    const BoostersSettings* settings = boosterStorageSO ? boosterStorageSO->ReturnSettings(type) : nullptr;
    if (!settings || !GetNode().ActiveInHierarchy()) return;
    ShowPanel(true);
    tempSummator = 0;
    tempDuration = tempImplementDuration = settings->durationBooster;
    imageBoosterSprite = type;
    ++boosterStorageSO->tally.countdownsStarted;
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown(tempDuration));
}

Routine BoosterControllUI::Countdown(int duration) {
    counting_ = true;
    while (duration > tempSummator) {
        textTimer = formatTimer;
        // With 18 seconds left, "{0}s." becomes "18s."; a format without the mark is shown as it
        // is.
        if (const auto at = textTimer.find("{0}"); at != std::string::npos)
            textTimer.replace(at, 3, std::to_string(tempImplementDuration));
        if (boosterStorageSO) boosterStorageSO->BoostIsActive = true;
        co_await Seconds(intervalTime);
        --tempImplementDuration;
        ++tempSummator;
        // Lowered after each interval and raised again at the top of the loop with no wait
        // between, so it stays down only once the last interval is over.
        if (boosterStorageSO) boosterStorageSO->BoostIsActive = false;
    }
    tempSummator = 0;
    counting_ = false;
    if (boosterStorageSO) ++boosterStorageSO->tally.countdownsFinished;
    ShowPanel(false);
}

void BoosterControllUI::ShowPanel(bool show) {
    Node* panel = visabilityTransform;
    if (!panel) return;
    if (show) panel->SetActive(true);
    if (!Tweens::Instance()) {
        panel->SetLocalScale(glm::vec3(show ? 1.0f : 0.0f));
        if (!show) panel->SetActive(false);
        return;
    }
    // Ends a running show or hide first, so that two tweens do not pull at the same scale.
    Tweens::Kill(panel);
    auto tween = Tweens::Scale(panel, show ? 1.0f : 0.0f, durationView);
    if (!show) tween.OnComplete([panel] { panel->SetActive(false); });
}

}  // namespace eh
