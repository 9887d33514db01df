/*
 * Ties a mineable body to its monster: a wait of 30 real seconds sinks the body and hands it back
 * through reserveEnemy, unless mining it out does so first.
 */
#include "game/resources/SpiderMine.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemy.h"

namespace eh {

// A body cannot be mined while its monster lives; the monster's death restores it.
void SpiderMine::Awake() {
    Mine::Awake();
    Destructed = true;
}

void SpiderMine::OnEnable() {
    Mine::OnEnable();
    if (!Destructed) StartDelayToReserve();
}

void SpiderMine::Config() {
    StopRoutine(wait_);
}

void SpiderMine::StartDelayToReserve() {
    StopRoutine(wait_);
    wait_ = StartRoutine(DelayToReserve());
}

Routine SpiderMine::DelayToReserve() {
    co_await RealSeconds(30.0f);
    // The test follows the wait, so a monster that is alive again by then is left alone.
    if (!enemy || !EnemyDead()) co_return;
    Node* monster = enemy->EnemyNode();
    if (Tweens::Instance() && monster) {
        Tweens::Kill(monster);
        Tweens::MoveY(monster, -3.0f, 1.0f);
    }
    // Lasts as long as the sinking tween, so the body is handed back once it is down.
    co_await Seconds(1.0f);
    Reserve();
}

bool SpiderMine::EnemyDead() const {
    return enemy->GetEnemyState() == EnemyState::Dead ||
           (enemy->SpiderStats() && enemy->SpiderStats()->IsDead);
}

void SpiderMine::Reserve() {
    if (reserveEnemy) reserveEnemy();
}

void SpiderMine::OnDestructed() {
    // Otherwise the pending wait could hand the body back a second time.
    StopRoutine(wait_);
    Reserve();
}

}  // namespace eh
