#pragma once

// PlayerAttacker: the hero's attacker. It strikes with the axe when the monster is close and throws
// the spear otherwise, turns the hero toward its target, and makes the monster it hit turn on the
// hero.

#include "game/hero/Attacker.h"

namespace eh {

class PlayerController;

class PlayerAttacker : public Attacker {
public:
    PlayerController* playerController = nullptr;
    bool inAttack = false;  // an attack is under way, the spear perhaps still in the air

    static constexpr float kCloseBlowDistance = 2.0f;

    void Shoot(Node* toPos, int level) override;
    void OnShoot(IEnemy* enemy) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    void TakeAttackProperties(float distance);
    void CloseBlow(IEnemy& target);
    void Throw(Node* toPos);
    float HeroProperty(PlayerPropertyType type) const;

    // The follow-up of an attack ends in the same frame as the routine's recovery; which of the two
    // resumes first must not cost the next attack, so an attack counts as under way only until its
    // planned end.
    void BeginFollowUp(float seconds, bool realTime);
    bool FollowUpOver() const;
    bool OwnFollowUp(unsigned attack) const { return inAttack && attack == attack_; }

    Routine RecoverAfterBlow(float seconds, unsigned attack);
    Routine RecoverAfterThrow(float hide, float show, unsigned attack);

    unsigned attack_ = 0;
    double followUpEndsAt_ = 0.0;
    bool followUpInRealTime_ = false;
};

}  // namespace eh
