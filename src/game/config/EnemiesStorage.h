#pragma once

#include <string>
#include <vector>

#include "engine/storage/DataNode.h"
#include "game/config/EnemiesBalance.h"
#include "game/core/Enums.h"

namespace eh {

// How one kind of monster behaves and moves; every field keeps its default when the catalogue
// leaves it out.
struct EnemySettings {
    bool AutoRespawn = true;      // a killed zone guard comes back
    bool hideAfterEscape = true;  // rises out of the ground and burrows away when fleeing
    float minAnimationSpeed = 0.6f;
    float distanceMoveFromTarget = 3.5f;  // greatest distance at which an attack goes on
    float distanceStartAttack = 3.5f;     // distance at which a walking attacker tries to bite
    float angleAttack = 45.0f;            // degrees between its facing and the target for a bite
    bool TurrelTarget = false;
    float durationFindTarget = 0.3f;
    float durationAttack = 0.7f;
    float durationDead = 0.3f;
    float durationEscape = 0.3f;
    float attacDuration = 0.0f;     // fraction of the bite animation after which the bite lands
    float attackClipLength = 0.0f;  // seconds of the bite animation (0: the body has none)
    float walkSpeed = 3.5f;
    float colliderRadius = 0.6f;

    static EnemySettings FromData(const DataNode& data);
};

// One monster kind: the zone kind whose unlocking brings it, its body template, its icon and how it
// behaves.
struct EnemyStorageItem {
    eh::EnemyType EnemyType = eh::EnemyType::None;
    eh::ZoneVariant ZoneVariant = eh::ZoneVariant::None;
    std::string Template;  // the body template (data/templates/enemies/<Template>.json)
    std::string EnemyIcon;
    EnemySettings Settings;
};

// The monster catalogue and its balance.
class EnemiesStorage {
public:
    std::vector<EnemyStorageItem> enemies;
    eh::EnemiesBalance EnemiesBalance;

    // The first entry of that kind, or none.
    const EnemyStorageItem* GetEnemyItem(EnemyType enemyType) const;
    // The icon of the first entry of that kind; empty when the kind is not listed.
    std::string GetEnemyIcon(EnemyType enemyType) const;
    // For each variant in order, the kind of the first entry with that variant, each kind once.
    std::vector<EnemyType> GetEnemiesForZones(const std::vector<ZoneVariant>& zoneVariants) const;

    static EnemiesStorage FromData(const DataNode& data);
};

}  // namespace eh
