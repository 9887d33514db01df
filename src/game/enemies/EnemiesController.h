#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/enemies/EnemiesPool.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;
class GameStorage;
class EnemiesStorage;
class Enemy;
class Zone;
struct EnemyStorageItem;

// Runs the night attack: while it is Night it keeps GetSpiderCountInScene() monsters alive, drawn
// from its pool, of the kinds the unlocked zones bring, starting in the zones near the camp; at Day
// the living flee. It also keeps the waiting room of killed zone guards.
class EnemiesController : public Component {
public:
    static constexpr float kStartZoneReach = 25.0f;

    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;

    EnemiesPool enemiesPool;
    std::vector<Zone*> zonesForStartAttack;
    std::vector<Enemy*> queueSpidersToReserve;
    // Makes one monster of the catalogue entry under the given parent (the scene kinds install it).
    std::function<Enemy*(const EnemyStorageItem&, Node& parent)> instantiate;
    // Where start zones are measured from; the current location's spawn point when unset.
    Node* heroZonePoint = nullptr;

    void SpawnSpiders();
    void SpawnNewSpider();
    Enemy* InstantiateEnemy(const EnemyStorageItem& entry);
    void PrepareLevel();
    void TimeOfDayChanged(TimeOfDay timeOfDay);
    void SpiderRespawn(Enemy* enemy);
    void ReserveAllSpiders();

    // Pooled attackers in play and alive.
    int AliveCount() const;
    // What the run report shows.
    int KilledCount() const { return killed_; }
    // Night attackers sent out since the game started.
    int SpawnedCount() const { return spawned_; }
    // Their health together, as it was when each was sent.
    long long SpawnedHealth() const { return spawnedHealth_; }
    const std::map<ResourceType, int>& Stolen() const { return stolen_; }
    void NoteKilled() { ++killed_; }
    void NoteStolen(ResourceType type, int count) { stolen_[type] += count; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SpawnSpidersDelayer();
    Routine FindNearPlayerZone(Enemy* enemy);
    Routine RespawnLater(Enemy* enemy);
    void ReleaseAt(Enemy* enemy, Zone* zone);
    glm::vec3 HeroZonePoint() const;
    bool IsNight() const;
    bool InGame() const;

    RoutineHandle spawnLoop_;
    std::vector<Zone*> candidates_;  // reused by the zone search
    int killed_ = 0;
    int spawned_ = 0;
    long long spawnedHealth_ = 0;
    std::map<ResourceType, int> stolen_;
};

}  // namespace eh
