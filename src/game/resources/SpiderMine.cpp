#include "game/resources/SpiderMine.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"

namespace eh {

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
    if (!enemy) co_return;
    Node* body = GetNode().Parent() ? GetNode().Parent() : &GetNode();
    if (Tweens::Instance()) {
        Tweens::Kill(body);
        Tweens::MoveY(body, -3.0f, 1.0f).OnComplete([this] { Reserve(); });
    } else {
        Reserve();
    }
}

void SpiderMine::Reserve() {
    // Returning the monster to its pool belongs to the monsters' code; until then the body stays.
}

void SpiderMine::OnDestructed() {
    StopRoutine(wait_);
    Reserve();
}

}  // namespace eh
