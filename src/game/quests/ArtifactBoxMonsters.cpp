/*
 * Keeps a chest shut until its guards are down, whatever its price. Each guard's death triggers a
 * status refresh, which asks ConditionMet again. Once the box is open, its guards stop respawning
 * and are switched off on later loads.
 */
#include "game/quests/ArtifactBoxMonsters.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "game/core/GameManagerEvents.h"
#include "game/enemies/Enemy.h"

namespace eh {

bool ArtifactBoxMonsters::GuardDown(const Enemy& guard) {
    return !guard.GetNode().ActiveInHierarchy() || guard.EnemyState == EnemyState::Dead;
}

int ArtifactBoxMonsters::DownGuards() const {
    // An empty entry counts as down, so it cannot block the box. With 3 guards, one dead and one
    // inactive, the result is 2 and the box stays shut.
    return static_cast<int>(
        std::count_if(Enemies.begin(), Enemies.end(), [](const Enemy* e) { return !e || GuardDown(*e); }));
}

bool ArtifactBoxMonsters::ConditionMet() const {
    return DownGuards() == static_cast<int>(Enemies.size());
}

void ArtifactBoxMonsters::OnEnable() {
    ArtifactBox::OnEnable();
    GameManagerEvents::LevelStartAction.Add(this, [this] { SendGuardsAway(); });
    ListenToGuards(true);
}

void ArtifactBoxMonsters::OnDisable() {
    ArtifactBox::OnDisable();
    GameManagerEvents::LevelStartAction.Remove(this);
    ListenToGuards(false);
}

void ArtifactBoxMonsters::ListenToGuards(bool on) {
    for (Enemy* guard : Enemies) {
        if (!guard) continue;
        if (on)
            guard->EnemyDeadAction.Add(this, [this] { RefreshStatus(); });
        else
            guard->EnemyDeadAction.Remove(this);
    }
}

void ArtifactBoxMonsters::LoadChest() {
    // Must come first, as SendGuardsAway relies on the IsClosed value read from the record.
    ArtifactBox::LoadChest();
    SendGuardsAway();
}

void ArtifactBoxMonsters::SendGuardsAway() {
    if (IsClosed) return;
    for (Enemy* guard : Enemies) {
        if (!guard) continue;
        guard->AutoRespawn = false;
        guard->GetNode().SetActive(false);
    }
}

void ArtifactBoxMonsters::CompletedOpenChest() {
    ArtifactBox::CompletedOpenChest();
    for (Enemy* guard : Enemies)
        if (guard) guard->AutoRespawn = false;
}

}  // namespace eh
