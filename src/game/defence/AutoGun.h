#pragma once

// AutoGun: a gun on a tower (or any node) that shoots spears only at monsters marked as tower
// targets. While idle it sweeps from side to side; with a target it turns to face it. A tower tells
// its gun its level through `towerLevel`; a gun whose tower stands at level 0 is still and silent.

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/hero/Attacker.h"

namespace eh {

class AutoGun : public Attacker {
public:
    // The level of the tower carrying the gun; none: the gun has no tower.
    std::function<int()> towerLevel;
    Node* gunBody = nullptr;                     // turns to aim and sweep
    Node* gunBodyFollower = nullptr;             // beside the gun body: points at the target to give the aim
    Node* gunArrow = nullptr;                    // the loaded arrow, gone for a moment after each shot
    glm::vec3 rotationLeft{0.0f, -60.0f, 0.0f};  // local angles at the ends of the idle sweep
    glm::vec3 rotationRight{0.0f, 60.0f, 0.0f};
    bool InLeft = false;  // the sweep heads for rotationRight while set

    static constexpr float kAimSpeed = 10.0f;
    static constexpr float kArrowGone = 0.4f;
    static constexpr float kArrowBack = 0.1f;

    bool CanShootToTarget(IEnemy* enemy, float distance) override;
    void Shoot(Node* toPos, int level) override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // One frame of the gun body's motion (aiming or sweeping) of `dt` seconds.
    void TurnGun(float dt);

protected:
    // Whether the gun works this frame: its tower stands above level 0.
    virtual bool Working() const;

private:
    void AimAtTarget(float dt);
    void Sweep(float dt);

    glm::vec3 sweepAngles_{0.0f};
    bool aiming_ = false;
    TweenHandle arrowTween_;
};

}  // namespace eh
