/*
 * Gives the base class's loop the hero's two attacks: a blow up close and a thrown spear from
 * kCloseBlowDistance on. OnShoot opens an attack by setting inAttack, Shoot carries it out, and a
 * recovery routine or the planned end time closes it; until then further passes start nothing.
 * attack_ numbers the attacks, so a recovery left from an earlier one does not touch the current
 * one.
 */
#include "game/hero/PlayerAttacker.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemy.h"
#include "game/core/SoundManagerEvents.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"

namespace eh {

namespace {

bool Shown(const IEnemy* enemy) {
    return enemy && enemy->EnemyNode() && enemy->EnemyNode()->ActiveInHierarchy();
}

}  // namespace

float PlayerAttacker::HeroProperty(PlayerPropertyType type) const {
    return playerController ? playerController->PropertyValue(type) : 1.0f;
}

void PlayerAttacker::LateUpdate() {
    const bool heroAlive =
        playerController && playerController->PlayerStats() && playerController->PlayerStats()->Health > 0;
    const bool targetAlive = enemyTarget && enemyTarget->Health() > 0 && Shown(enemyTarget) && heroAlive;
    // Written on every LateUpdate, so it replaces whatever the time-of-day event set.
    ActiveAttacker = InGame() && (SpidersInRadius() || targetAlive);
}

void PlayerAttacker::OnDisable() {
    Attacker::OnDisable();
    inAttack = false;  // its follow-up routines ended with the object
}

void PlayerAttacker::BeginFollowUp(float seconds, bool realTime) {
    followUpInRealTime_ = realTime;
    followUpEndsAt_ = (realTime ? Time::unscaledTime : Time::time) + seconds;
}

bool PlayerAttacker::FollowUpOver() const {
    // The follow-up and the attack loop can fall due in the same frame, in either order; a
    // millisecond of slack lets the loop count the follow-up as finished then.
    constexpr double kSameFrame = 1e-3;
    return (followUpInRealTime_ ? Time::unscaledTime : Time::time) + kSameFrame >= followUpEndsAt_;
}

void PlayerAttacker::OnShoot(IEnemy* enemy) {
    // Frees the attack by the clock, without needing the recovery routine to have resumed first.
    if (inAttack && FollowUpOver()) inAttack = false;
    if (inAttack || !playerController) return;
    // Only an attack on a monster is under way; with none the hero just stops aiming.
    playerController->ShootTarget = enemy ? enemy->EnemyNode() : nullptr;
    if (!enemy) return;
    inAttack = true;
    ++attack_;
    followUpEndsAt_ = 1e300;  // until the blow or throw plans its end
    // EnemyNode() must not be null here; AttackRoutine tests it before the call.
    const float d = glm::distance(GetNode().Position(), enemy->EnemyNode()->Position());
    playerController->ChangeTools(d < kCloseBlowDistance ? HeroToolType::Axe : HeroToolType::Spear);
}

void PlayerAttacker::Shoot(Node* toPos, int /*level*/) {
    if (!inAttack) return;
    IEnemy* target = enemyTarget;
    if (!toPos || !target || !target->EnemyNode() || !playerController ||
        playerController->HeroToolType == HeroToolType::None) {
        inAttack = false;  // nothing to throw with or at: the next pass may try again
        return;
    }
    // Measured again because the monster may have moved during the wind-up; an attack begun with
    // the spear can end as a close blow.
    const float d = glm::distance(GetNode().Position(), target->EnemyNode()->Position());
    TakeAttackProperties(d);
    if (d < kCloseBlowDistance) {
        CloseBlow(*target);
    } else {
        Throw(toPos);
    }
    // A monster still alive after the attack call is given the hero as its target.
    if (target->Health() > 0) target->ChangeTarget(playerController);
}

void PlayerAttacker::TakeAttackProperties(float distance) {
    ShootDamage = static_cast<int>(HeroProperty(PlayerPropertyType::Attack));
    // The base loop waits on ShootDelay right after Shoot, so the value set here already times
    // this attack's recovery. The share taken from the tool below first counts in the next
    // wind-up.
    ShootDelay = HeroProperty(distance < kCloseBlowDistance ? PlayerPropertyType::NearAttackSpeed
                                                            : PlayerPropertyType::AttackSpeed);
    if (const HeroToolSet* tool = playerController->HeroToolSet) StartShootDelay = tool->ProcentStartMine;
    SpearLevel = BasicBuildLevel(BuildType::Armory);
}

void PlayerAttacker::CloseBlow(IEnemy& target) {
    if (AnimationController* animation = playerController->animatorController)
        animation->SetTriggerAttackResource(ResourceType::Wood);
    // The damage factor is for thrown spears only.
    DealDamage(target, ShootDamage, eh::AttackerType::Player);
    playerController->ChangeTools(HeroToolType::Axe);
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::HitToSpider);
    BeginFollowUp(ShootDelay, false);
    StartRoutine(RecoverAfterBlow(ShootDelay, attack_));
}

void PlayerAttacker::Throw(Node* toPos) {
    Attacker::Shoot(toPos, SpearLevel);
    if (AnimationController* animation = playerController->animatorController) animation->Attack();
    // A delay of 1 second with a share of 0.4 gives 0.4 seconds until the hand is emptied and 0.6
    // more until the spear is back.
    const float hide = ShootDelay * StartShootDelay;
    BeginFollowUp(ShootDelay, true);
    StartRoutine(RecoverAfterThrow(hide, ShootDelay - hide, attack_));
}

Routine PlayerAttacker::RecoverAfterBlow(float seconds, unsigned attack) {
    co_await Seconds(seconds);
    if (OwnFollowUp(attack)) inAttack = false;
}

Routine PlayerAttacker::RecoverAfterThrow(float hide, float show, unsigned attack) {
    playerController->ChangeTools(HeroToolType::Spear);
    co_await RealSeconds(hide);
    if (!OwnFollowUp(attack)) co_return;                // the next attack has begun
    playerController->ChangeTools(HeroToolType::None);  // the spear is in the air
    co_await RealSeconds(show);
    if (!OwnFollowUp(attack)) co_return;
    playerController->ChangeTools(HeroToolType::Spear);
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::HitToSpider);
    inAttack = false;
}

}  // namespace eh
