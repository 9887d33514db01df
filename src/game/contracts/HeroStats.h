#pragma once

// HeroStats: the health of everything that lives or breaks: the hero, monsters, survivors, traps,
// fence sections and the main storage. 0 <= Health <= MaxHealth after every operation.

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/tween/TweenHandle.h"

namespace eh {

class GameStorage;
class PlayerStorage;
class IEnemy;
class IHealthBar;
class Node;

class HeroStats : public Component {
public:
    GameStorage* GameStorageSO = nullptr;
    PlayerStorage* PlayerStorageSO = nullptr;

    int MaxHealth = 100;
    int Health = 100;
    IHealthBar* healthBar = nullptr;
    bool IsDead = false;
    Node* HealthCircleTransform = nullptr;

    int GetHealth() const { return Health; }
    IHealthBar* HealthBar() const { return healthBar; }

    virtual void Dead();
    virtual void Config();
    virtual void AddHealth(int count);
    virtual void SetHealth(int health);
    virtual void Damage(int count, IEnemy* damager);
    virtual void DamagePushFrom(const glm::vec3& /*fromPos*/) {}
    virtual void ShowHealthBar(bool show);
    virtual void ShowHealthBar();
    void ShowHealthCircle(bool show);

    void Awake() override;

protected:
    // Where floating numbers rise from.
    glm::vec3 HitPointOrigin() const;
    void RefreshBar();

private:
    static Routine HideBarLater(HeroStats* self);
    const char* HealthIcon() const;

    RoutineHandle hideBar_;
    TweenHandle barTween_;
    TweenHandle circleTween_;
};

}  // namespace eh
