/*
 * Fills the panel of a guarded box with a single row of kills, read from the box's own guard list
 * at each update and not from the price passed in.
 */
#include "game/quests/KeyBoxUIMonsters.h"

#include "game/config/EnemiesStorage.h"
#include "game/enemies/Enemy.h"
#include "game/quests/ArtifactBoxMonsters.h"

namespace eh {

void KeyBoxUIMonsters::UpdateData(const std::vector<BoxContent>&) {
    const bool met = CollectedNeedResources();
    SetStatusText(met);
    ReleaseViews();
    const auto* box = dynamic_cast<const ArtifactBoxMonsters*>(artifactBox);
    // The first guard stands for the whole list, since its type picks the icon; with an empty list
    // the panel has no row.
    if (box && !box->Enemies.empty() && box->Enemies.front()) {
        const EnemyType kind = box->Enemies.front()->EnemyType;
        const std::string icon = enemiesStorageSO ? enemiesStorageSO->GetEnemyIcon(kind) : std::string();
        GetFreeView().FillKills(kind, icon, box->DownGuards(), static_cast<int>(box->Enemies.size()),
                                WarningColor(), EnoughColor());
    }
    PrepareOpenButton(met);
}

}  // namespace eh
