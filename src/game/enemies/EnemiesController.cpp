/*
 * Drives monsters through a level with one shared pool. Level start resets the pool and collects
 * the zones near the hero's start; a start-spawn event then runs a once-a-second loop that takes a
 * free monster of a kind the unlocked zones offer, looks for an open zone among those collected
 * and releases it there to hunt. Daybreak sends the living ones into escape, while the loop ends
 * by itself once the player record no longer says night. Level preparation has to come before
 * spawning, because without collected zones no attacker is released.
 */
#include "game/enemies/EnemiesController.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/contracts/HeroStats.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnemiesControllerEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/core/SoundManagerEvents.h"
#include "game/enemies/Enemy.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

void EnemiesController::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->EnemiesController = this;
    // The pool gets its storage and its controller first, so both are set when CreatePool runs.
    enemiesPool.enemiesStorageSO = enemiesStorageSO;
    enemiesPool.controller = this;
    enemiesPool.CreatePool();
}

// Each handler is registered under this object as its key, which is how OnDisable finds it again;
// a subscription added here needs its matching Remove there, since the lambdas hold a bare pointer
// to this controller.
void EnemiesController::OnEnable() {
    EnemiesControllerEvents::StartSpawnSpidersAction.Add(this, [this] { SpawnSpiders(); });
    EnemiesControllerEvents::ReserveAllSpidersAction.Add(this, [this] { ReserveAllSpiders(); });
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay time) { TimeOfDayChanged(time); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { PrepareLevel(); });
}

void EnemiesController::OnDisable() {
    EnemiesControllerEvents::StartSpawnSpidersAction.Remove(this);
    EnemiesControllerEvents::ReserveAllSpidersAction.Remove(this);
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
}

Enemy* EnemiesController::InstantiateEnemy(const EnemyStorageItem& entry) {
    return instantiate ? instantiate(entry, GetNode()) : nullptr;
}

// ---- the night

void EnemiesController::SpawnSpiders() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(SoundType::StartSpidersBattle);
    // A repeated start event replaces the running loop, so two loops never add attackers side by
    // side.
    StopRoutine(spawnLoop_);
    spawnLoop_ = StartRoutine(SpawnSpidersDelayer());
}

// Once a real second: one more attacker while fewer than the day's number are alive. A night with
// no kind on offer goes on asking, so a zone opened during it brings its monsters at once.
Routine EnemiesController::SpawnSpidersDelayer() {
    while (IsNight()) {
        // Asked again on each pass, so a changed number takes effect within the same night. With 5
        // wanted and 3 alive, one pass starts one attacker and the next pass counts afresh.
        const int wanted = enemiesStorageSO ? enemiesStorageSO->EnemiesBalance.GetSpiderCountInScene() : 0;
        if (AliveCount() < wanted) SpawnNewSpider();
        co_await RealSeconds(1.0f);
    }
}

int EnemiesController::AliveCount() const {
    int alive = 0;
    // A monster still waiting for its zone search is inactive and not counted yet; a dead one
    // whose node is still active is left out too.
    for (const Enemy* enemy : enemiesPool.EnemiesPoolList)
        if (enemy->GetNode().ActiveSelf() && enemy->spiderStats && !enemy->spiderStats->IsDead) ++alive;
    return alive;
}

void EnemiesController::SpawnNewSpider() {
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    if (!location || !enemiesStorageSO) return;
    const std::vector<EnemyType> kinds =
        enemiesStorageSO->GetEnemiesForZones(location->GetUnlockedZonesVariants());
    if (kinds.empty()) return;
    const EnemyType kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    Enemy* enemy = enemiesPool.GetFreeEnemy(kind);
    if (!enemy) return;
    StartRoutine(FindNearPlayerZone(enemy));
}

// Spread over frames: one frame for every zone it does not skip.
Routine EnemiesController::FindNearPlayerZone(Enemy* enemy) {
    candidates_.clear();
    for (Zone* zone : zonesForStartAttack) {
        // Build count and lock are read when the search reaches the zone, not at level start, so a
        // zone unlocked during the night can serve from the next search on.
        if (zone->ChildBuildCount > 0 || zone->ZoneVariant == ZoneVariant::Bridge) continue;
        if (!zone->IsLocked && std::find(candidates_.begin(), candidates_.end(), zone) == candidates_.end())
            candidates_.push_back(zone);
        co_await NextFrame();
    }
    if (candidates_.empty()) co_return;
    DependencyContainer::Shuffle(candidates_);
    const int count = static_cast<int>(candidates_.size());
    // The upper bound is exclusive: 3 candidates draw index 0 or 1, and a single one gives the
    // range 0 to 1, hence index 0. Leaving out the last entry favours no particular zone because
    // the list was shuffled just before.
    ReleaseAt(enemy, candidates_[Random::Range(0, std::max(1, count - 1))]);
}

void EnemiesController::ReleaseAt(Enemy* enemy, Zone* zone) {
    // Taken meanwhile by another search of the same second.
    if (enemy->GetNode().ActiveSelf()) return;
    enemy->Release(zone->GetNode().Position());
    enemy->ChangeState(EnemyState::FindTarget);
    ++spawned_;
    // Running totals of releases and their full health; monsters brought back by RespawnLater do
    // not pass here and are not included.
    if (enemy->spiderStats) spawnedHealth_ += enemy->spiderStats->MaxHealth;
}

// ---- level start and daybreak

void EnemiesController::PrepareLevel() {
    for (Enemy* enemy : enemiesPool.EnemiesPoolList) {
        if (enemy->spiderStats) enemy->spiderStats->Config();
        enemy->Reserve();
    }
    // Emptied before the early return below, so a level without a location or player record keeps
    // no zones from the previous one.
    zonesForStartAttack.clear();
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!location || !record) return;
    const glm::vec3 home = HeroZonePoint();
    // Walks the saved zone records and looks each one up in the location. Hub zones, repeats and
    // zones at or beyond the reach are dropped, but locked ones stay, since the lock is checked at
    // spawn time.
    for (const PlayerZone& zoneRecord :
         record->GetCurrencyWorld(location->WorldType).WorldZones.playerZones) {
        Zone* zone = location->GetLocationZone(zoneRecord.ZoneIndex);
        if (!zone || zone->IsHubZone || zone->IsHubContentZone) continue;
        if (std::find(zonesForStartAttack.begin(), zonesForStartAttack.end(), zone) !=
            zonesForStartAttack.end())
            continue;
        if (glm::distance(home, zone->GetNode().Position()) < kStartZoneReach)
            zonesForStartAttack.push_back(zone);
    }
}

// Takes the first point available: the one set on this controller, the location controller's hero
// zone, the location's spawn point, and finally the world origin.
glm::vec3 EnemiesController::HeroZonePoint() const {
    if (heroZonePoint) return heroZonePoint->Position();
    if (dependencyContainerSO) {
        if (LocationController* controller = dependencyContainerSO->LocationController;
            controller && controller->HeroZoneTransformPoint)
            return controller->HeroZoneTransformPoint->Position();
        if (LocationZones* location = dependencyContainerSO->CurrencyWorld;
            location && location->PlayerSpawnPoint)
            return location->PlayerSpawnPoint->Position();
    }
    return glm::vec3(0.0f);
}

void EnemiesController::TimeOfDayChanged(TimeOfDay timeOfDay) {
    if (!InGame() || timeOfDay != TimeOfDay::Day) return;
    for (Enemy* enemy : enemiesPool.EnemiesPoolList) {
        if (!enemy->GetNode().ActiveSelf() || !enemy->spiderStats || enemy->spiderStats->Health <= 0)
            continue;
        enemy->ChangeState(EnemyState::Escape);
        enemy->RemoveOffscreenMarker();
    }
}

// ---- zone guards and world changes

void EnemiesController::SpiderRespawn(Enemy* enemy) {
    // Queued once however often it is reported, so that ReserveAllSpiders can also reach a monster
    // waiting to return.
    if (std::find(queueSpidersToReserve.begin(), queueSpidersToReserve.end(), enemy) ==
        queueSpidersToReserve.end())
        queueSpidersToReserve.push_back(enemy);
    StartRoutine(RespawnLater(enemy));
}

Routine EnemiesController::RespawnLater(Enemy* enemy) {
    const float delay =
        gameStorageSO ? gameStorageSO->GameParameters().GetRestoreDurationForMine(ResourceType::Coin) : 0.0f;
    co_await RealSeconds(delay);
    // Checked after the wait, because the game may have ended or the monster's respawning been
    // switched off in the meantime.
    if (!InGame() || !enemy->AutoRespawn) co_return;
    enemy->Release(glm::vec3(0.0f));
    std::erase(queueSpidersToReserve, enemy);
}

void EnemiesController::ReserveAllSpiders() {
    for (Enemy* enemy : enemiesPool.EnemiesPoolList)
        enemy->Reserve();
    // Ends the spawn loop, the zone searches and the pending respawns together; otherwise one of
    // them could still release a monster after the reserve.
    StopAllRoutines();
    for (Enemy* enemy : queueSpidersToReserve)
        enemy->Reserve();
}

bool EnemiesController::IsNight() const {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // No player record counts as not night, which also ends the spawn loop.
    return record && record->CurrencyTimeOfDay == TimeOfDay::Night;
}

bool EnemiesController::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

}  // namespace eh
