/*
 * Puts named actions in front of an Animator so that callers need not handle parameter ids. Each
 * controller holds its own animator by value, so characters do not share parameter state. Derived
 * drivers change behaviour by overriding the virtual methods, while movement, war mode, hit and
 * hello work the same for all.
 */
#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/hero/Animator.h"

namespace eh {

// The animator driver shared by the hero, survivors and monsters.
class AnimationController : public Component {
public:
    eh::Animator animator;

    // Ids are hashes of these exact strings, so a changed spelling addresses a different parameter
    // without any error.
    const int MoveBlendVerticalKey = Animator::StringToHash("MoveBlendVertical");
    const int MoveBlendHorizontalKey = Animator::StringToHash("MoveBlendHorizontal");
    // Despite the name, Attack sets this when the character strikes.
    const int TakeDamageKey = Animator::StringToHash("TakeDamage");
    const int TakeDamageNearKey = Animator::StringToHash("TakeDamage_Near");
    const int TakeDamageTreeKey = Animator::StringToHash("TakeDamageTree");
    const int TakeDamageStoneKey = Animator::StringToHash("TakeDamageStone");
    const int HitKey = Animator::StringToHash("Hit");
    const int DeathKey = Animator::StringToHash("Death");
    const int WarModeKey = Animator::StringToHash("WarMode");
    const int HelloKey = Animator::StringToHash("Hello");

    void SetState(float speed);
    // The sideways value comes first here, while the single argument of the other overload is the
    // forward speed.
    void SetState(float horizontal, float vertical);
    void EnableWarMode(bool on);
    void SetTriggerAttackResource(ResourceType resource);
    virtual void Attack();
    virtual void AttackNear();
    void Hit();
    virtual void Death();
    void HelloTrigger();
    // Does nothing by default; the house monster overrides it to restore its head and replay its
    // blood effect.
    virtual void PrepareAnimationEnemy() {}
    // Back to the default state.
    void ResetState() { animator.Rebind(); }

    void LateUpdate() override;
};

}  // namespace eh
