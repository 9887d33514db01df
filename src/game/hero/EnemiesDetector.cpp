/*
 * Turns trigger contacts into monster reports: a collider tagged as an enemy is traced up to its
 * IEnemy, which the subclass hook then receives.
 */
#include "game/hero/EnemiesDetector.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IEnemy.h"
#include "game/core/Tags.h"

namespace eh {

void EnemiesDetector::Awake() {
    if (!EnemiesTrigger) EnemiesTrigger = GetNode().GetComponent<Collider>();
}

void EnemiesDetector::Detect(Collider& other) {
    const Node& node = other.GetNode();
    if (node.tag != Tags::Enemy()) return;
    if (IEnemy* enemy = node.GetComponentInParent<IEnemy>()) OnEnemyDetected(enemy);
}

}  // namespace eh
