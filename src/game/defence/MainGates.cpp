/*
 * Passes the gates' level on to the wall sections and towers and keeps the sections' state in the
 * player's world record. Loading gives each section its saved state; a level change in the running
 * game updates the sections, writes them back and announces the upgrade. RepairFences mends what
 * is damaged and then stores the whole wall once. The two counting methods serve the repair sign,
 * one for the price and one for whether there is anything to mend.
 */
#include "game/defence/MainGates.h"

#include "engine/runtime/Node.h"
#include "game/contracts/HeroStats.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/HitPointControllerEvents.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/Tower.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {
const glm::vec4 kRepairedWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kRepairedTextHeight = 2.0f;
}  // namespace

void MainGates::Start() {
    // GlobalTimer mends the wall at the end of a night through this pointer.
    if (DependencyContainerSO) DependencyContainerSO->Gates = this;
}

void MainGates::OnEnable() {
    Build::OnEnable();
    GameManagerEvents::LevelStartAction.Add(this, [this] { UpdateFenceBody(); });
}

void MainGates::OnDisable() {
    Build::OnDisable();
    GameManagerEvents::LevelStartAction.Remove(this);
}

void MainGates::LoadBuild() {
    Gates::LoadBuild();
    LoadFences();
    UpdateTowers();
    TakePivots();
}

void MainGates::BodyUpgraded() {
    Gates::BodyUpgraded();
    UpdateTowers();
    // While the world loads the sections still wait for their saved state: writing them now would
    // overwrite the record they are about to read.
    if (!InGame()) return;
    UpdateFenceBody();
    SaveGatesData();
    SaveData();
    UpgradedGatesAction.Raise();
}

void MainGates::LoadFences() {
    PlayerWorld* world = World();
    if (!world) return;
    const PlayerGate& record = world->WorldGates.GetGatesData(BuildType);
    for (Fence* fence : childFences) {
        if (!fence->GetNode().ActiveInHierarchy()) continue;
        for (const PlayerFence& saved : record.PlayerFences) {
            // Sections are matched by type, so the order of the saved list does not matter; one
            // without a saved entry is left as it is.
            if (saved.FenceType != fence->FenceType) continue;
            if (saved.Destructed)
                fence->OnDestructed();
            else
                fence->Repair();
            // Comes last, so the saved health has the final word over the calls above.
            fence->fenceStats->SetHealth(saved.Destructed ? 0 : saved.Health);
            break;
        }
    }
}

void MainGates::UpdateTowers() {
    for (Tower* tower : childTowers)
        tower->UpdateBody(BuildLevel);
}

void MainGates::UpdateFenceBody() {
    for (Fence* fence : childFences)
        fence->UpdateBody();
}

void MainGates::RepairFences() {
    for (Fence* fence : childFences) {
        FenceStats* stats = fence->fenceStats;
        // Whole sections are passed over and show neither health bar nor text.
        if (!fence->Destructed && stats->Health >= stats->MaxHealth) continue;
        // Counted before the repair, while the flag still tells a broken section from a bitten
        // one.
        if (fence->Destructed) ++sectionsMended;
        fence->Repair();
        stats->ShowHealthBar();
        HitPointControllerEvents::PlayHitPointStringAction(
            fence->GetNode().Position() + glm::vec3(0.0f, kRepairedTextHeight, 0.0f), "Repaired",
            kRepairedWhite, "");
    }
    SaveGatesData();
}

int MainGates::GetDestructedCount() const {
    int count = 0;
    for (const Fence* fence : childFences)
        if (fence->Destructed) ++count;
    return count;
}

float MainGates::GetDestructedFenceCount() const {
    // One broken section, one at 30 of 120 and one whole give 1 + 0.75 + 0 = 1.75. A standing
    // section with MaxHealth 0 adds nothing, as its share cannot be worked out.
    float count = 0.0f;
    for (const Fence* fence : childFences) {
        const FenceStats* stats = fence->fenceStats;
        if (fence->Destructed)
            count += 1.0f;
        else if (stats->MaxHealth > 0)
            count += 1.0f - static_cast<float>(stats->Health) / static_cast<float>(stats->MaxHealth);
    }
    return count;
}

void MainGates::SaveGatesData() {
    PlayerWorld* world = World();
    if (!world) return;
    std::vector<FenceState> states;
    states.reserve(childFences.size());
    // A broken section is stored with health 0 whatever its stats hold, which agrees with how
    // LoadFences reads it.
    for (const Fence* fence : childFences)
        states.push_back(FenceState{fence->FenceType, fence->Destructed ? 0 : fence->fenceStats->Health,
                                    fence->Destructed});
    world->WorldGates.UpdateGatesDate(BuildType, states);
}

}  // namespace eh
