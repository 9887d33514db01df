/*
 * Runs the offer over a lying booster, from the hero's wait beside it to the start of the
 * booster's flight. Show closes the window and fills in the texts; the trigger's events then count
 * enterTimer down and open the window, whose confirm button calls Accept. Accept puts the pick-up
 * back in the pool first, then either hands it over at once or leaves that to the advert's
 * callback. The saved PickUpFreeBooster flag decides between the two, and Fill reads the same flag
 * so that the button text agrees with what Accept will do.
 */
#include "game/boosters/StatusBarBoosters.h"

#include <cstdio>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/boosters/PickUpBoosters.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/BoosterStorage.h"
#include "game/config/ConfigReaders.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {

// The search resumes behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty, or it would match at every position.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The %g format drops trailing zeros: 2.0 becomes "2" and 1.5 stays "1.5".
std::string NumberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Without a tween system the node takes the final scale at once. Otherwise the node's earlier
// tween is killed first, so that an opening and a closing do not pull at the same scale.
void TweenScale(Node* node, float scale, float duration) {
    if (!node) return;
    if (!Tweens::Instance()) {
        node->SetLocalScale(glm::vec3(scale));
        return;
    }
    Tweens::Kill(node);
    Tweens::Scale(node, scale, duration);
}

}  // namespace

std::string StatusBarBoosters::Describe(const BoostersSettings& settings, const Color& numbers) {
    const std::string colour = "<color=#" + ToHtmlStringRGBA(numbers) + ">";
    const std::string factor = colour + "X" + NumberText(settings.multiplayParameter) + "</color>";
    const std::string duration = colour + std::to_string(settings.durationBooster) + "</color>";
    // A factor of 2 and a duration of 30 turn "{0} for {1}" into "X2 for 30", with colour tags
    // around both numbers.
    return Replace(Replace(settings.formatDescriptionBooste, "{0}", factor), "{1}", duration);
}

void StatusBarBoosters::Awake() {
    WireClicks();
    if (statusBarTrigger) {
        // The listeners capture this, so their ids are kept for OnDestroy to remove them before
        // the component is gone.
        enterId_ = statusBarTrigger->OnEnter.AddListner([this] { OnTriggerEnter(); });
        updateId_ = statusBarTrigger->OnUpdate.AddListner([this] { OnTriggerStay(); });
        exitId_ = statusBarTrigger->OnExit.AddListner([this] { OnTriggerExit(); });
    }
    if (window) window->SetLocalScale(glm::vec3(offsetScale.y));
}

void StatusBarBoosters::OnDestroy() {
    if (!statusBarTrigger) return;
    statusBarTrigger->OnEnter.Remove(enterId_);
    statusBarTrigger->OnUpdate.Remove(updateId_);
    statusBarTrigger->OnExit.Remove(exitId_);
}

void StatusBarBoosters::WireClicks() {
    auto wire = [](Node* node, std::function<void()> action) {
        if (!node) return;
        Button* button = node->GetComponent<Button>();
        if (!button) button = node->AddComponent<Button>();
        // Clearing first keeps one press from running the action twice if the node is wired again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    wire(confirn, [this] { Accept(); });
    wire(closeButton, [this] { CloseWindow(); });
}

// A missing storage or player record counts as not taken, so the offer then reads as free.
bool StatusBarBoosters::FreeBoosterTaken() const {
    return playerStorageSO && playerStorageSO->concretePlayerData &&
           playerStorageSO->concretePlayerData->PickUpFreeBooster;
}

// A closed window has no buttons to press.
void StatusBarBoosters::ScaleWindow(float scale) {
    TweenScale(window, scale, durationView);
    // The buttons follow usesed, which is why OpenWindow and CloseWindow set it before they scale
    // the window.
    for (Node* node : {confirn, closeButton})
        if (Button* button = node ? node->GetComponent<Button>() : nullptr) button->SetEnabled(usesed);
}

void StatusBarBoosters::OpenWindow() {
    usesed = true;
    if (dependencyContainerSO) dependencyContainerSO->ReleaseJoystick();
    ScaleWindow(offsetScale.x);
}

void StatusBarBoosters::CloseWindow() {
    usesed = false;
    ScaleWindow(offsetScale.y);
}

void StatusBarBoosters::OnTriggerEnter() {
    enterTimer = delayToEnter;
}

void StatusBarBoosters::OnTriggerStay() {
    if (usesed) return;
    // Moving the joystick restarts the wait, so only unbroken standing counts. With a delay of 0.4
    // and frames of 0.2 seconds the ring shows 1, then 0.5, and the window opens in that second
    // frame.
    if (dependencyContainerSO && !dependencyContainerSO->JoystickAtRest()) enterTimer = delayToEnter;
    // delayToEnter is the divisor here and has to stay above zero.
    if (upgradeTriggerPoint) upgradeTriggerPoint->SetTriggerValue(enterTimer / delayToEnter);
    enterTimer -= Time::deltaTime;
    if (enterTimer <= 0.0f) OpenWindow();
}

void StatusBarBoosters::OnTriggerExit() {
    CloseWindow();
    if (!upgradeTriggerPoint) return;
    if (!Tweens::Instance()) {
        upgradeTriggerPoint->SetTriggerValue(1.0f);
        return;
    }
    UpgradeTriggerPoint* ring = upgradeTriggerPoint;
    // The ring is set as the tween's target below, so this finds and stops the refill left from an
    // earlier exit.
    Tweens::Kill(ring);
    Tweens::To(ring->Value, 1.0f, durationView).SetTarget(ring);
}

void StatusBarBoosters::Show() {
    CloseWindow();
    Fill();
    if (upgradeTriggerPoint) upgradeTriggerPoint->SetTriggerValue(1.0f);
    if (panelContainer) {
        panelContainer->SetActive(true);
        // Starting from zero makes the bar grow in again on each Show, whatever scale it was left
        // at.
        panelContainer->SetLocalScale(glm::vec3(0.0f));
        TweenScale(panelContainer, 1.0f, durationView);
    }
}

void StatusBarBoosters::Hide() {
    CloseWindow();
    if (panelContainer) panelContainer->SetActive(false);
}

void StatusBarBoosters::Fill() {
    currentBoosterTypeUI = pickUpBoosters ? pickUpBoosters->BoosterType : BoosterType::None;
    const BoostersSettings* settings =
        boosterStorageSO ? boosterStorageSO->ReturnSettings(currentBoosterTypeUI) : nullptr;
    // An unknown type, or no storage, falls back to default settings, so the texts are still
    // replaced and none stay from the previous booster.
    const BoostersSettings fallback;
    const BoostersSettings& s = settings ? *settings : fallback;
    boosterName = s.nameBooster;
    boosterDescription = Describe(s, colorCount);
    const bool taken = FreeBoosterTaken();
    confirmButtonText = taken ? kAcceptAfterFreeText : kAcceptText;
    adTitleShown = taken;
}

void StatusBarBoosters::Accept() {
    if (!pickUpBoosters) return;
    Hide();
    PickUpBoosters* booster = pickUpBoosters;
    booster->ReturnToPool();
    if (boosterStorageSO) boosterStorageSO->MarkDropTime();
    // The flag is read before it is set below, so the first acceptance is free and the next one
    // goes through the advert.
    if (FreeBoosterTaken()) {
        TakeByAdvert();
        return;
    }
    if (playerStorageSO && playerStorageSO->concretePlayerData) {
        // The free offer is marked as spent and saved before the booster is sent to the hero.
        playerStorageSO->concretePlayerData->PickUpFreeBooster = true;
        playerStorageSO->SavePlayer();
    }
    if (boosterStorageSO) ++boosterStorageSO->tally.acceptedFree;
    booster->SetCanPickUp(true);
    booster->PickUp(dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr);
}

// An advert that does not complete loses the booster: it is back in the pool already. One that
// completes after the same pick-up was thrown again sends its flight without taking the new one.
void StatusBarBoosters::TakeByAdvert() {
    PickUpBoosters* booster = pickUpBoosters;
    BoosterStorage* store = boosterStorageSO;
    DependencyContainer* registry = dependencyContainerSO;
    // The callback may run much later, so it holds copies of the pointers and of the present
    // position instead of reading this component's fields. The objects pointed to must outlive the
    // advert.
    const glm::vec3 from = booster->GetNode().Position();
    AdManager::ShowAD(kAdvertKey, [booster, store, registry, from] {
        if (store) ++store->tally.acceptedByAdvert;
        Node* hero = registry ? registry->Hero().HeroNode() : nullptr;
        if (booster->IsBusy) {
            booster->FlyTo(from, hero);
            return;
        }
        booster->SetCanPickUp(true);
        booster->PickUp(hero);
    });
}

}  // namespace eh
