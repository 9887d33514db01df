/*
 * Compares living monsters' positions with a square around the world's origin on each Update, and
 * remembers who is inside so that only a change from outside to inside is counted.
 */
#include "game/boot/CampEntries.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Node.h"
#include "game/defence/Fence.h"
#include "game/defence/MainGates.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyStats.h"

namespace eh {

namespace {

// A margin inside the wall's line, so that a monster biting a section from outside is not counted.
constexpr float kInsideMargin = 0.8f;

// The largest x or z distance of a section from the origin is half the wall's side. Without
// sections it is 0, and Update then returns early.
float WallHalf(const MainGates& gates) {
    float half = 0.0f;
    for (const Fence* fence : gates.childFences) {
        const glm::vec3 p = fence->GetNode().Position();
        half = std::max({half, std::abs(p.x), std::abs(p.z)});
    }
    return half;
}

}  // namespace

void CampEntries::Update(const EnemiesController& monsters, const MainGates& gates) {
    // Sections 10 units out give a limit of 9.2.
    const float inner = WallHalf(gates) - kInsideMargin;
    if (inner <= 0.0f) return;
    for (const Enemy* enemy : monsters.enemiesPool.EnemiesPoolList) {
        const bool alive = enemy->GetNode().ActiveSelf() && enemy->spiderStats && !enemy->spiderStats->IsDead;
        const glm::vec3 p = enemy->GetNode().Position();
        const bool in = alive && std::abs(p.x) < inner && std::abs(p.z) < inner;
        // Dead or inactive monsters are forgotten as well, so a pooled one that comes back inside
        // counts again.
        if (!in) {
            inside_.erase(enemy);
            continue;
        }
        if (!inside_.insert(enemy).second) continue;
        ++entries_;
        if (gates.GetDestructedCount() == 0) ++entriesWhileIntact_;
    }
}

}  // namespace eh
