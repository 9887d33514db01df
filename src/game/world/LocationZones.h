#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/LocationZonesEvents.h"
#include "game/world/LocationRegistries.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;
class Zone;
class IBuild;
class Node;

// A playable world in the scene: its zones, buildings, spawn point and the registries through which
// the world's objects find each other. Loads the saved state step by step for the loading screen.
class LocationZones : public Component, public LocationZonesEvents {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    eh::WorldType WorldType = eh::WorldType::Basic;
    Node* PlayerSpawnPoint = nullptr;
    std::vector<Zone*> zones;
    std::vector<Zone*> hubZones;
    std::vector<Zone*> hubContentZones;
    std::vector<Zone*> ignorBoosterZones;
    std::vector<IBuild*> Builds;
    Node* waterControll = nullptr;

    eh::LocationQuests LocationQuests;
    eh::Storages Storages;
    eh::MineObjects MineObjects;
    SurvivorsInLocation SurvivorsLocation;
    eh::DropObjects DropObjects;
    eh::EnemiesTarget EnemiesTarget;
    eh::NotLocationResources NotLocationResources;
    eh::FireplaceBuilds FireplaceBuilds;

    int LoadedZones = 0;
    int LoadedBuilds = 0;

    void Awake() override;

    void Load(std::function<void()> callback);
    void LoadBuilds(std::function<void()> callback);

    Zone* GetLocationZone(int zoneIndex) const;
    std::vector<Zone*> GetChildZones(Zone* parentZone) const;
    Zone* GetPreviusZone(Zone* zone) const;
    std::vector<Zone*> GetNextZone(Zone* zone) const;
    static Anchor GetDirectionToPlatform(const Zone* fromZone, const Zone* toZone);
    // The location the node stands in, else the current world: what a thing in the camp joins when it wakes.
    static LocationZones* LocationOf(const Node& node, const DependencyContainer* registry);
    bool InMultiLock(const Zone* zone) const;
    bool HeroHubUnlocked() const;
    bool HeroHubContentUnlocked() const;
    int GetUnlockedBridgesCount() const;
    bool CanotDropBoosterZone(int zoneIndex) const;
    Zone* GetNearZone(const glm::vec3& position) const;
    std::vector<eh::ZoneVariant> GetUnlockedZonesVariants() const;
    void UpdateBoolWater(bool on);

    bool IsLoadingZones() const { return loadingZones_; }

private:
    Routine LoadZonesRoutine(std::function<void()> callback);
    Routine LoadBuildsRoutine(std::function<void()> callback);
    bool HasPlayerRecord() const;
    void LogLoadingTime() const;

    bool loadingZones_ = false;
};

}  // namespace eh
