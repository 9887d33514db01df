/*
 * Runs a trap that hurts the monsters near it and is built, upgraded and repaired with goods the
 * hero delivers. LoadData restores level and health and ends in EnableTrap, which starts the
 * damage routine and settles the trap as broken or whole. A delivery begins with StartDrop and
 * books its goods through BookDrop; a fully paid price leads to PriceCompleted, which repairs the
 * trap or raises its level. The flags repairing_ and deliveryDone_ describe the current delivery
 * and are set anew by each StartDrop.
 */
#include "game/defence/Trap.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/config/BuildsStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/IBodyFactory.h"
#include "game/defence/TrapStats.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

constexpr float kIdlePoll = 0.2f;

}  // namespace

HeroStats* Trap::PlayerStats() const {
    return trapStats;
}

bool Trap::IsDestroyed() const {
    return trapStats && trapStats->IsDead;
}

LocationZones* Trap::Location() const {
    return LocationZones::LocationOf(GetNode(), dependencyContainerSO);
}

void Trap::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { LoadData(); });
}

void Trap::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    rhythm_.Stop();
}

// ---------------------------------------------------------------- loading and state

void Trap::LoadData() {
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (record)
        if (const PlayerTrap* saved = record->GetCurrencyWorld(worldType).WorldTraps.GetTrapData(TrapType)) {
            // The inner max keeps the upper bound of the clamp from falling below 0.
            TrapLevel = std::clamp(saved->TrapLevel, 0, std::max(HighestLevel(), 0));
            // MaxHealth has to fit the loaded level first, because the saved health is clamped to
            // it just below.
            ApplyLevelHealth();
            if (trapStats) {
                trapStats->Health = std::clamp(saved->TrapHealth, 0, trapStats->MaxHealth);
                trapStats->IsDead = saved->IsDestructed;
            }
        }
    if (LocationZones* location = Location())
        location->EnemiesTarget.AddEnemiesTargetObject(targetCollider, this);
    Init();
    ShowUpgradeBar();
    UpdateBody(-1);
    EnableTrap(TrapLevel > 0);
}

// The argument steers only the damage routine; the trap is settled as broken or whole in either
// case.
void Trap::EnableTrap(bool enable) {
    // Without this stop a second call would leave two routines, each dealing damage.
    StopRoutine(trapRoutine_);
    if (enable && node() && GetNode().ActiveInHierarchy()) trapRoutine_ = StartRoutine(TrapRoutine());
    if (IsDestroyed())
        DestroyTrap();
    else
        RepairTrap();
    SaveData();
}

void Trap::RepairTrap() {
    ApplyLevelHealth();
    if (trapStats) trapStats->Config();
    Init();
    if (repairStatusBuild) repairStatusBuild->GetNode().SetActive(false);
    ShowUpgradeBar();
    UpdateBody(-1);
    SaveData();
}

void Trap::DestroyTrap() {
    if (trapStats) {
        // Written directly first, so IsDead is already true when SetHealth runs.
        trapStats->Health = 0;
        trapStats->IsDead = true;
        trapStats->SetHealth(0);
    }
    // The monsters are forgotten with the break; after a repair they count again only once
    // AddEnemyToZone is called for them.
    enemiesInZone.clear();
    Init();
    if (statusBarBuild) statusBarBuild->GetNode().SetActive(false);
    ShowRepairBar();
    // Only the body drops to 0. TrapLevel keeps its value, so a repair brings back the level the
    // trap had.
    UpdateBody(0);
    SaveData();
}

void Trap::LevelUp(int next) {
    TrapLevel = std::min(next, HighestLevel());
    ApplyLevelHealth();
    // A broken trap gets its new MaxHealth but is not set up here; RepairTrap does that.
    if (trapStats && !trapStats->IsDead) trapStats->Config();
    UpdateBody(-1);
}

void Trap::ApplyLevelHealth() {
    if (!trapStats || healthByLevel.empty()) return;
    // With health for three levels, level 5 takes the last value, index 2, and a negative level
    // takes index 0.
    const std::size_t level =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(TrapLevel, 0)), healthByLevel.size() - 1);
    trapStats->MaxHealth = healthByLevel[level];
}

void Trap::UpdateBody(int level) {
    // The pointer is cleared along with the body, so the trap is simply bodiless if no new one can
    // be made below.
    if (currencyBuildBody) {
        GetScene().Destroy(currencyBuildBody);
        currencyBuildBody = nullptr;
    }
    const BuildPreset* preset = buildsStorageSO ? buildsStorageSO->GetBuildPreset(BuildType::Trap) : nullptr;
    // An argument of -1 asks for the body of the current level, any other value for the body of
    // that level.
    const std::string* body = preset ? preset->GetBody(level == -1 ? TrapLevel : level) : nullptr;
    if (body && buildBody && dependencyContainerSO) {
        currencyBuildBody = dependencyContainerSO->BodyFactory().CreateBody(*body, buildBody);
        if (currencyBuildBody) {
            currencyBuildBody->SetLocalPosition(glm::vec3(0.0f));
            currencyBuildBody->SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }
    // This tests the argument, not TrapLevel: UpdateBody(-1) on an unbuilt trap leaves its health
    // alone.
    if (level == 0 && trapStats) trapStats->SetHealth(0);
}

void Trap::SaveData() {
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!record || !trapStats) return;
    record->GetCurrencyWorld(worldType).WorldTraps.UpdateTrapData(TrapType, TrapLevel, trapStats->Health,
                                                                  trapStats->IsDead);
    playerStorageSO->SavePlayer();
}

// ---------------------------------------------------------------- bars

void Trap::ShowUpgradeBar() {
    if (!statusBarBuild) return;
    statusBarBuild->GetNode().SetActive(true);
    // The price at index 0 leads from level 0 to level 1, and so on. Past the end of the list the
    // bar keeps what it last showed.
    if (TrapLevel >= 0 && TrapLevel < static_cast<int>(buildUpgradeResources.size()))
        statusBarBuild->UpdateBar(buildUpgradeResources[TrapLevel], TrapLevel + 1);
    statusBarBuild->UpdateRewardPanel({}, {});
}

void Trap::ShowRepairBar() {
    if (!repairStatusBuild) return;
    repairStatusBuild->GetNode().SetActive(true);
    if (TrapLevel >= 0 && TrapLevel < static_cast<int>(buildRepairResources.size()))
        repairStatusBuild->UpdateBar(buildRepairResources[TrapLevel], 0);
    repairStatusBuild->UpdateRewardPanel({}, {});
}

// Changes only what the bars say; which of them is visible stays as it was.
void Trap::RefreshBars() {
    if (statusBarBuild && TrapLevel < static_cast<int>(buildUpgradeResources.size()))
        statusBarBuild->UpdateBar(buildUpgradeResources[TrapLevel], TrapLevel + 1);
    if (repairStatusBuild && TrapLevel < static_cast<int>(buildRepairResources.size()))
        repairStatusBuild->UpdateBar(buildRepairResources[TrapLevel], 0);
}

// ---------------------------------------------------------------- monsters on the trap

void Trap::AddEnemyToZone(IEnemy* enemy) {
    // Listed once, so a monster is hurt once per period even if it is reported twice.
    if (enemy && std::find(enemiesInZone.begin(), enemiesInZone.end(), enemy) == enemiesInZone.end())
        enemiesInZone.push_back(enemy);
}

void Trap::RemoveEnemyFromZone(IEnemy* enemy) {
    enemiesInZone.erase(std::remove(enemiesInZone.begin(), enemiesInZone.end(), enemy), enemiesInZone.end());
}

void Trap::HurtEnemiesInZone() {
    const glm::vec3 at = GetNode().Position();
    for (std::size_t i = 0; i < enemiesInZone.size();) {
        // The list holds plain pointers, so a monster has to be taken out through
        // RemoveEnemyFromZone before it is destroyed.
        IEnemy* enemy = enemiesInZone[i];
        const Node* body = enemy->EnemyNode();
        const bool near = body && glm::distance(at, body->Position()) < damageDistance;
        if (!near || enemy->Health() <= 0) {
            // Erasing moves the next monster into slot i, so the index must not advance on this
            // path.
            enemiesInZone.erase(enemiesInZone.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        enemy->GetDamage(trapDamage, AttackerType::Trap);
        ++hits;
        // A monster killed here stays listed until the next pass, where the health check above
        // drops it before it can be counted again.
        if (enemy->Health() <= 0) ++kills;
        ++i;
    }
}

Routine Trap::TrapRoutine() {
    while (true) {
        const bool inGame = dependencyContainerSO && dependencyContainerSO->InGame;
        // An idle trap keeps polling instead of ending the routine, so it goes back to work by
        // itself after a pause or a repair.
        if (!inGame || TrapLevel == 0 || IsDestroyed()) {
            co_await RealSeconds(kIdlePoll);
            continue;
        }
        co_await RealSeconds(damagePeriod);
        HurtEnemiesInZone();
    }
}

// ---------------------------------------------------------------- paying

void Trap::Init() {
    if (LocationZones* location = Location()) location->DropObjects.AddDropObject(this, targetCollider);
}

void Trap::StartDrop() {
    // Decided once per delivery: a trap that breaks while being paid for goes on collecting for
    // the upgrade until the next StartDrop.
    repairing_ = IsDestroyed();
    deliveryDone_ = false;
    rhythm_.settings = DropRhythmSettings::Pieces();
    rhythm_.dependencyContainerSO = dependencyContainerSO;
    rhythm_.playerStorageSO = playerStorageSO;
    rhythm_.Start(*this, *this);
}

void Trap::StopDrop() {
    rhythm_.Stop();
}

const std::vector<BuildUpgradeResources>& Trap::DeliveryList() const {
    return repairing_ ? buildRepairResources : buildUpgradeResources;
}

const BuildUpgradeResources* Trap::DeliveryEntry() const {
    const auto& list = DeliveryList();
    // Null when the list has no price for this level; DropNeedCount then gives 0 and nothing is
    // asked of the hero.
    return TrapLevel >= 0 && TrapLevel < static_cast<int>(list.size()) ? &list[TrapLevel] : nullptr;
}

BuildUpgradeResources* Trap::DeliveryEntry() {
    // The cast only takes off the const added by as_const; the entry lies in a list this non-const
    // trap may change.
    return const_cast<BuildUpgradeResources*>(std::as_const(*this).DeliveryEntry());
}

glm::vec3 Trap::DropReferencePoint() const {
    return statusBarBuild ? statusBarBuild->GetNode().Position() : GetNode().Position();
}

Node* Trap::DropFlightTarget() {
    StatusBar* bar = repairing_ ? repairStatusBuild : statusBarBuild;
    return bar ? &bar->GetNode() : &GetNode();
}

int Trap::DropNeedCount() const {
    const BuildUpgradeResources* entry = DeliveryEntry();
    return entry && !deliveryDone_ ? static_cast<int>(entry->inventoryItems.size()) : 0;
}

DropNeed Trap::DropNeedAt(int index) const {
    // The index must be below DropNeedCount(), which is 0 while there is no entry to look into.
    const InventoryResourceBuild& item = DeliveryEntry()->inventoryItems[static_cast<std::size_t>(index)];
    // An item of 10 with 4 collected still needs 6.
    return {item.ResourceType, deliveryDone_ ? 0 : item.Count - item.CollectedCount};
}

void Trap::BookDrop(int index, int count) {
    BuildUpgradeResources* entry = DeliveryEntry();
    // After an upgrade DeliveryEntry() already points at the next level's price, and goods booked
    // late must not count towards it.
    if (!entry || deliveryDone_) return;
    InventoryResourceBuild& item = entry->inventoryItems[static_cast<std::size_t>(index)];
    item.AddResource(count);
    item.CollectedCountInProcess = item.CollectedCount;
    RefreshBars();
    if (IsEmptyEntry(*entry)) PriceCompleted();
    // LevelUp does not save by itself, so this call has to follow PriceCompleted to store the new
    // level.
    SaveData();
}

// The level (or the repair) is paid: the hero steps away and back to pay for the next one.
void Trap::PriceCompleted() {
    // Set before the steps below, so DropNeedCount gives 0 from here on, although the level may
    // change.
    deliveryDone_ = true;
    // Part payments towards a repair are dropped after an upgrade too.
    ClearDelivered(buildRepairResources);
    if (repairing_) {
        RepairTrap();
    } else {
        // Has to come before LevelUp: ClearDelivered goes by TrapLevel, which still names the
        // level just paid.
        ClearDelivered(buildUpgradeResources);
        const bool wasBuilt = TrapLevel > 0;
        LevelUp(TrapLevel + 1);
        ShowUpgradeBar();
        // The step from level 0 to 1 starts the damage routine that LoadData left off; later
        // levels go on with the running one.
        if (!wasBuilt && TrapLevel > 0) EnableTrap(true);
    }
    StopDrop();
}

void Trap::ClearDelivered(std::vector<BuildUpgradeResources>& prices) {
    // The upgrade list is known by its address, not its contents. The repair list goes on to the
    // loops below, which clear the prices of all levels.
    if (&prices == &buildUpgradeResources && TrapLevel < static_cast<int>(prices.size())) {
        // Only the level just paid starts over; the next level's price is untouched.
        for (InventoryResourceBuild& item : prices[static_cast<std::size_t>(TrapLevel)].inventoryItems)
            item.CollectedCount = item.CollectedCountInProcess = 0;
        return;
    }
    for (BuildUpgradeResources& price : prices)
        for (InventoryResourceBuild& item : price.inventoryItems)
            item.CollectedCount = item.CollectedCountInProcess = 0;
}

}  // namespace eh
