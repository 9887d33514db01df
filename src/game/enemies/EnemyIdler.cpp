/*
 * Drives a monster that holds one spot. It enters play through Release, reached from the
 * player-loaded event or from being enabled during play, which places it, gives it the day's
 * health and damage and starts it. From there the state methods take over: FindTarget picks a
 * target near the guard, StateMove decides between biting, waiting and giving up, and StateDead
 * hands the guard over for respawning.
 */
#include "game/enemies/EnemyIdler.h"

#include "engine/runtime/Node.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/enemies/EnemiesController.h"
#include "game/resources/SpiderMine.h"
#include "game/world/LocationZones.h"

namespace eh {

void EnemyIdler::OnEnable() {
    Enemy::OnEnable();
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { PlayerLoaded(); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { LevelStart(); });
    // Woken in play (its zone just opened): it comes into play at once, with the guards' health
    // and damage its release gave it. A release wakes the node itself and needs no second one.
    if (!InGame() || releasing_) return;
    PlayerLoaded();
    RegisterCoinSource();
}

void EnemyIdler::OnDisable() {
    // Both handlers capture this and are filed under it, so OnDisable has to remove them with the
    // same key.
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    Enemy::OnDisable();
}

void EnemyIdler::PlayerLoaded() {
    // A zero spawnPoint counts as not set, and the node's current position is used instead.
    Release(spawnPoint != glm::vec3(0.0f) ? spawnPoint : GetNode().Position());
}

void EnemyIdler::LevelStart() {
    RegisterCoinSource();
    StartEnemy();
}

void EnemyIdler::RegisterCoinSource() {
    // The boss is not registered as a coin source.
    if (EnemyType == EnemyType::SirenBoss) return;
    if (LocationZones* location = Location())
        location->NotLocationResources.AddNotLocationResource(&GetNode(), ResourceType::Coin);
}

void EnemyIdler::Release(const glm::vec3& position) {
    // A guard that walks home instead of burrowing still comes back at its own place, not where it
    // fell and sank.
    if (!hideAfterEscape) {
        // A zero position keeps the spawnPoint already stored.
        if (position != glm::vec3(0.0f)) spawnPoint = position;
        GetNode().SetPosition(spawnPoint);
    }
    Enemy::Release(position);
    // Runs after the base release, so the day's guard figures replace whatever health and damage
    // were there before.
    GuardHealth();
    StartEnemy();
    if (spiderMine) spiderMine->Config();
}

void EnemyIdler::GuardHealth() {
    if (!spiderStats || !enemiesStorageSO) return;
    const EnemiesBalance& balance = enemiesStorageSO->EnemiesBalance;
    const int day = CurrencyDay();
    const bool boss = EnemyType == EnemyType::SirenBoss;
    spiderStats->MaxHealth =
        boss ? balance.GetCurrencyHealthBoss(day) : balance.GetCurrencyHealthLocation(day);
    SpiderDamage = boss ? balance.GetCurrencyBossDamage(day) : balance.GetCurrencyDamageLocation(day);
    spiderStats->Health = spiderStats->MaxHealth;
    spiderStats->Config();
}

bool EnemyIdler::IsDeadGuard() const {
    // Missing stats count as dead, so a guard without them neither looks for a target nor acts in
    // StateMove. Health at or below zero is enough even if IsDead is not set.
    return !spiderStats || spiderStats->IsDead || spiderStats->Health <= 0;
}

void EnemyIdler::FindTarget() {
    if (IsDeadGuard()) {
        DropTarget();
        return;
    }
    // A target already held skips the search and the path check and goes straight to Move.
    if (!spiderTarget) {
        LocationZones* location = Location();
        IEnemyTarget* found =
            location ? location->EnemiesTarget.GetTargetObjectForEnemies(GetNode().Position(), kNoticeRadius)
                     : nullptr;
        ChangeTarget(found);
        if (!found || !found->TargetTransform() || !CompletePathTo(found->TargetTransform()->Position()))
            return;
    }
    ChangeState(EnemyState::Move);
}

void EnemyIdler::StateMove() {
    if (IsDeadGuard()) return;
    if (!spiderTarget) {
        ChangeState(EnemyState::Escape);
        return;
    }
    if (!TargetHasHealth()) {
        ChangeState(EnemyState::FindTarget);
        return;
    }
    const float distance = DistanceTo(*spiderTarget);
    // Example: at distance 1.5 the guard bites, or turns to the target while CanAttack is false;
    // at 10 the state stays as it is; at 41 it escapes. The wide gap between noticing at 4 and
    // giving up at 40 keeps a chase from ending as soon as the target steps back.
    if (distance <= kBiteDistance) {
        if (CanAttack()) {
            ChangeState(EnemyState::Attack);
        } else {
            LookAtToTarget();
        }
    } else if (distance > kGiveUpDistance) {
        ChangeState(EnemyState::Escape);
    }
}

void EnemyIdler::StateDead() {
    DropTarget();
    Enemy::StateDead();
    // Without the container or its controller no respawn is requested here.
    if (dependencyContainerSO && dependencyContainerSO->EnemiesController)
        dependencyContainerSO->EnemiesController->SpiderRespawn(this);
}

}  // namespace eh
