/*
 * Keeps a health count and the displays that follow it. Changes to Health go through SetHealth,
 * AddHealth or Damage, which clamp it and push it to the bar; the last two also raise a floating
 * number and restart the timed bar display. Damage that reaches zero calls the virtual Dead, while
 * Config brings the object back to full health. The bar and the circle each have their own tween
 * handle, killed before a new tween starts.
 */
#include "game/contracts/HeroStats.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IHealthBar.h"
#include "game/core/HitPointControllerEvents.h"

namespace eh {

namespace {
constexpr float kBarTweenSeconds = 0.3f;
constexpr float kCircleTweenSeconds = 0.2f;
constexpr float kBarShownSeconds = 3.0f;
}  // namespace

void HeroStats::Awake() {
    RefreshBar();
    if (HealthCircleTransform) HealthCircleTransform->SetActive(false);
    IsDead = false;
    ShowHealthBar();
}

void HeroStats::Config() {
    IsDead = false;
    SetHealth(MaxHealth);
}

void HeroStats::SetHealth(int health) {
    // With MaxHealth 100, 150 becomes 100 and -5 becomes 0. IsDead is left alone: reaching 0 here
    // does not call Dead.
    Health = std::clamp(health, 0, MaxHealth);
    RefreshBar();
}

void HeroStats::AddHealth(int count) {
    Health += count;
    // A gain that overshoots is cut to the maximum and shows no number: at 95 of 100, adding 5
    // shows it, adding 10 does not.
    if (Health > MaxHealth) {
        Health = MaxHealth;
    } else if (GameStorageSO) {
        const GameParameters& parameters = GameStorageSO->GameParameters();
        // HitPointOrigin is already 1 unit up, so gains rise from 2 units above the node and
        // losses from 1.
        HitPointControllerEvents::PlayHitPointAction(HitPointOrigin() + glm::vec3(0.0f, 1.0f, 0.0f), count,
                                                     parameters.HitColorAdd, HealthIcon());
    }
    RefreshBar();
    ShowHealthBar();
}

void HeroStats::Damage(int count, IEnemy* /*damager*/) {
    Health -= count;
    if (Health <= 0) {
        // Zeroed before the virtual call, so an override of Dead never sees a negative value.
        Health = 0;
        Dead();
    }
    RefreshBar();
    if (GameStorageSO) {
        const GameParameters& parameters = GameStorageSO->GameParameters();
        HitPointControllerEvents::PlayHitPointAction(HitPointOrigin(), -count, parameters.HitColorRemove,
                                                     HealthIcon());
    }
    ShowHealthBar();
}

void HeroStats::Dead() {
    Health = 0;
    IsDead = true;
    ShowHealthBar(false);
}

void HeroStats::ShowHealthBar(bool show) {
    Node* bar = healthBar ? healthBar->BarNode() : nullptr;
    if (!bar) return;
    // Otherwise the old tween would go on driving the same scale as the new one.
    barTween_.Kill();
    if (show) {
        bar->SetActive(true);
        RefreshBar();
        barTween_ = Tweens::Scale(bar, 1.0f, kBarTweenSeconds);
    } else {
        // The node is switched off only once the shrink has finished, or the animation would not
        // be seen.
        barTween_ = Tweens::Scale(bar, 0.0f, kBarTweenSeconds).OnComplete([bar] { bar->SetActive(false); });
    }
}

void HeroStats::ShowHealthBar() {
    // Each call restarts the wait: hits at 0 s and 2 s keep the timer running until 5 s.
    StopRoutine(hideBar_);
    if (node() && GetNode().ActiveInHierarchy()) hideBar_ = StartRoutine(HideBarLater(this));
}

Routine HeroStats::HideBarLater(HeroStats* self) {
    if (self->Health > 0) self->ShowHealthBar(true);
    co_await RealSeconds(kBarShownSeconds);
    // Only a dead or fully healed owner loses the bar; at 60 of 100 it stays visible.
    if (self->Health <= 0 || self->Health >= self->MaxHealth) self->ShowHealthBar(false);
}

void HeroStats::ShowHealthCircle(bool show) {
    Node* circle = HealthCircleTransform;
    if (!circle) return;
    circleTween_.Kill();
    if (show) {
        circle->SetActive(true);
        // Growth restarts from nothing, unlike the bar, which continues from its current scale.
        circle->SetLocalScale(glm::vec3(0.0f));
        circleTween_ = Tweens::Scale(circle, 1.0f, kCircleTweenSeconds);
    } else {
        circleTween_ = Tweens::Scale(circle, 0.0f, kCircleTweenSeconds).OnComplete([circle] {
            circle->SetActive(false);
        });
    }
}

glm::vec3 HeroStats::HitPointOrigin() const {
    return (node() ? GetNode().Position() : glm::vec3(0.0f)) + glm::vec3(0.0f, 1.0f, 0.0f);
}

void HeroStats::RefreshBar() {
    if (healthBar) healthBar->SetHealth(static_cast<float>(Health), static_cast<float>(MaxHealth));
}

const char* HeroStats::HealthIcon() const {
    const PlayerProperties* properties =
        GameStorageSO ? GameStorageSO->GameParameters().playerProperties : nullptr;
    const PlayerProperty* health =
        properties ? properties->GetPlayerProperty(PlayerPropertyType::Health) : nullptr;
    // The pointer refers to the property's own string, so use it while that property is alive and
    // unchanged.
    return health ? health->Icon.c_str() : "";
}

}  // namespace eh
