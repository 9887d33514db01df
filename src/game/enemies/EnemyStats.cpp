/*
 * Each override runs the HeroStats step first and then switches the node of the body's mine: off
 * in Awake and Config, on in Dead.
 */
#include "game/enemies/EnemyStats.h"

#include "engine/runtime/Node.h"
#include "game/resources/SpiderMine.h"

namespace eh {

void EnemyStats::Awake() {
    HeroStats::Awake();
    ShowMine(false);
}

void EnemyStats::Dead() {
    HeroStats::Dead();
    ShowMine(true);
    // The mine is reset after its node is shown; the node and the mine are checked for null
    // separately.
    if (spiderMine) spiderMine->ResetMine();
}

void EnemyStats::Config() {
    HeroStats::Config();
    ShowMine(false);
}

void EnemyStats::ShowMine(bool show) {
    if (spiderMineContainer) spiderMineContainer->SetActive(show);
}

}  // namespace eh
