/*
 * Carries one pooled booster through its round. Config throws it, OnLanded opens the offer and
 * starts the lifetime, and then either LifeTime runs out or PickUp takes it; both ways lead
 * through ReturnToPool. A taken booster is flown by one of the pool's movers, and the boost is
 * applied in Arrived, at the end of that flight. IsBusy spans the time from throw to return,
 * landed_ only the part spent on the ground.
 */
#include "game/boosters/PickUpBoosters.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/boosters/BoosterLandingSpot.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/config/BoosterStorage.h"
#include "game/core/BoostersPoolControllerEvents.h"
#include "game/core/PlayerControllerEvents.h"

namespace eh {

namespace {

constexpr float kSpinDegreesPerSecond = 90.0f;
constexpr float kBobHeight = 0.15f;
// Floats over rocks and stumps it may land beside.
constexpr float kFloatHeight = 1.2f;

void ShowGlow(Node* glow, bool show) {
    if (glow) glow->SetActive(show);
}

}  // namespace

glm::vec3 PickUpBoosters::ScatterAround(const glm::vec3& centre) const {
    // x and z come from separate draws, so a point stays within circleMultiplay of the centre on
    // each axis but can lie further out on the diagonal. The height is the centre's.
    const glm::vec2 a = Random::InsideUnitCircle();
    const glm::vec2 b = Random::InsideUnitCircle();
    return centre + glm::vec3(circleMultiplay * a.x, 0.0f, circleMultiplay * b.y);
}

void PickUpBoosters::Config(const glm::vec3& centre, std::function<void()> callback,
                            const BoosterLandingSpot* spot) {
    // Chosen while the booster is still out of the world, so that its own volumes are not in the way.
    const glm::vec3 landing =
        spot ? spot->Choose([&] { return ScatterAround(centre); }) : ScatterAround(centre);
    IsBusy = true;
    landed_ = false;
    SetCanPickUp(false);
    // The node carries this name only while it is out; without a poolName there would be nothing
    // to restore, so it is left alone.
    if (!poolName.empty()) GetNode().name = kLyingName;
    GetNode().SetActive(true);
    if (statusBarBoosters) statusBarBoosters->Hide();
    // Without a tween system the booster lands at once, inside this call.
    if (!Tweens::Instance()) {
        GetNode().SetPosition(landing);
        OnLanded(std::move(callback));
        return;
    }
    Tweens::Jump(&GetNode(), landing, powerJump, 1, durationJump)
        .OnComplete([this, done = std::move(callback)]() mutable { OnLanded(std::move(done)); });
}

void PickUpBoosters::OnLanded(std::function<void()> callback) {
    landed_ = true;
    // A lifetime left from an earlier landing would otherwise send this booster back too early.
    StopRoutine(lifeTime_);
    lifeTime_ = StartRoutine(LifeTime());
    if (statusBarBoosters) statusBarBoosters->Show();
    if (callback) callback();
    ShowGlow(particleLight, true);
}

Routine PickUpBoosters::LifeTime() {
    const BoostersSettings* settings =
        boosterStorageSO ? boosterStorageSO->ReturnSettings(BoosterType) : nullptr;
    // A kind missing from the catalogue lives for the default of BoostersSettings.
    const float seconds =
        static_cast<float>(settings ? settings->lifeTimeBooster : BoostersSettings{}.lifeTimeBooster);
    // Taken from the same unscaled clock as the wait below, so SecondsLeft keeps up with it even
    // when game time is slowed or halted.
    lifeEnds_ = Time::unscaledTime + seconds;
    co_await RealSeconds(seconds);
    if (statusBarBoosters) statusBarBoosters->Hide();
    ReturnToPool();
    if (boosterStorageSO) {
        boosterStorageSO->MarkDropTime();
        ++boosterStorageSO->tally.expired;
    }
}

double PickUpBoosters::SecondsLeft() const {
    return landed_ && IsBusy ? std::max(0.0, lifeEnds_ - Time::unscaledTime) : 0.0;
}

void PickUpBoosters::PickUp(Node* pointPickUp) {
    if (!canPickUp) return;
    // The pick-up goes back to the pool before the flight starts: what flies is a separate mover,
    // and this object only waits for its callback.
    const glm::vec3 from = GetNode().Position();
    ReturnToPool();
    FlyTo(from, pointPickUp);
}

void PickUpBoosters::FlyTo(const glm::vec3& from, Node* point) {
    BoostersPoolControllerEvents::PlayBoosterMoveWithJumpAction.Raise(
        from, point, BoosterType, [this] { Arrived(); }, true);
}

void PickUpBoosters::Arrived() {
    FreeResourcePoint();
    PlayerControllerEvents::BoostPlayerAction.Raise(BoosterType);
    // Raised for every kind; the countdown itself ignores health boosters.
    BoosterControllUI::StartCalculationTimer.Raise(BoosterType);
    ShowGlow(particleLight, false);
    if (!boosterStorageSO) return;
    boosterStorageSO->MarkDropTime();
    ++boosterStorageSO->tally.applied[static_cast<std::size_t>(BoosterType)];
}

void PickUpBoosters::ReturnToPool() {
    // A jump still under way would otherwise land a booster that is already pooled.
    if (Tweens::Instance()) Tweens::Kill(&GetNode());
    StopRoutine(lifeTime_);
    landed_ = false;
    IsBusy = false;
    if (!poolName.empty()) GetNode().name = poolName;
    GetNode().SetActive(false);
}

void PickUpBoosters::OnEnable() {
    spin_ = 0.0f;
    // A booster that ran out of time went back with its glow on, so each new round starts dark.
    ShowGlow(particleLight, false);
}

void PickUpBoosters::OnDisable() {
    // Routines end with the object: one that was lying is back in the pool.
    landed_ = false;
}

// Turns and bobs, so that it reads as something to take from afar.
void PickUpBoosters::Update() {
    if (!body) return;
    spin_ = std::fmod(spin_ + kSpinDegreesPerSecond * Time::deltaTime, 360.0f);
    // Twice the spin angle gives two bobs a turn and joins smoothly at 360, where the sine is 0
    // again. At 45 degrees the sine is 1 and the body floats at 1.2 + 0.15 = 1.35.
    const float bob = kBobHeight * std::sin(glm::radians(spin_ * 2.0f));
    body->SetLocalPosition({0.0f, kFloatHeight + bob, 0.0f});
    body->SetLocalEulerAngles({0.0f, spin_, 0.0f});
}

}  // namespace eh
