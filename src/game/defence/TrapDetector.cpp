/*
 * Turns trigger contacts into the parent trap's list of monsters standing on it; without a parent
 * trap they are ignored.
 */
#include "game/defence/TrapDetector.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IEnemy.h"
#include "game/core/Tags.h"
#include "game/defence/Trap.h"

namespace eh {

namespace {

IEnemy* EnemyOf(Collider& other) {
    const Node& node = other.GetNode();
    if (node.tag != Tags::Enemy()) return nullptr;
    // The tag is read on the collider's own node, but the monster component may sit higher up.
    return node.GetComponentInParent<IEnemy>();
}

}  // namespace

void TrapDetector::OnTriggerEnter(Collider& other) {
    if (IEnemy* enemy = EnemyOf(other); enemy && parentTrap) parentTrap->AddEnemyToZone(enemy);
}

void TrapDetector::OnTriggerExit(Collider& other) {
    if (IEnemy* enemy = EnemyOf(other); enemy && parentTrap) parentTrap->RemoveEnemyFromZone(enemy);
}

}  // namespace eh
