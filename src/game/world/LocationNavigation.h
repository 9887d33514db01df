#pragma once

#include <memory>
#include <vector>

#include "engine/nav/NavMeshSettings.h"
#include "game/core/ILocationNavigation.h"
#include "game/world/LocationNavGeometry.h"

namespace eh {

class Scene;
class NavWorld;
class DependencyContainer;
class LocationZones;

// The navigation of the scene's current location: one mesh per location, started once its zones
// have loaded and built tile by tile over the following frames, so a world change replaces it. Each
// zone's ground is an area of its own, open while the zone is unlocked; an unlock opens it by its
// flags, never by a rebuild. Registers itself in the registry as the game's navigation.
class LocationNavigation final : public ILocationNavigation {
public:
    LocationNavigation(Scene& scene, DependencyContainer& registry);
    ~LocationNavigation() override;
    LocationNavigation(const LocationNavigation&) = delete;
    LocationNavigation& operator=(const LocationNavigation&) = delete;

    NavWorld& World() { return *world_; }
    NavMeshSettings settings;

    // ILocationNavigation
    bool IsBuilt() const override;
    int TileCount() const override;
    double BuildMilliseconds() const override;
    double LongestTileMilliseconds() const override;
    int Generation() const override { return generation_; }
    bool IsWalkable(const glm::vec3& point, NavAgentKind kind) const override;
    bool HasCompletePath(const glm::vec3& from, const glm::vec3& to, NavAgentKind kind) const override;
    bool FindCorners(const glm::vec3& from, const glm::vec3& to, NavAgentKind kind,
                     std::vector<glm::vec3>& corners) const override;
    int AddGatePassage(const NavBox& box) override;
    int AddFenceSection(const NavBox& box) override;
    void SetFenceBroken(int id, bool broken) override;

    // Starts the mesh of the registry's current location.
    void Rebuild();
    // Brings every zone's area to its zone's lock state.
    void SyncZoneAreas();

private:
    struct Wall {
        LocationZones* location = nullptr;
        NavWallArea area;
        bool fence = false;
    };

    int AddWall(const NavBox& box, bool fence);
    std::vector<NavWallArea> WallsOf(const LocationZones* location) const;
    void RebuildIfAsked();

    Scene& scene_;
    DependencyContainer& registry_;
    std::unique_ptr<NavWorld> world_;
    LocationZones* meshOf_ = nullptr;  // the location the mesh was built for
    std::vector<Wall> walls_;
    int nextWallId_ = kFirstWallId;
    int generation_ = 0;
    bool rebuildAsked_ = false;
    int systemId_ = 0;

    // Zone areas take their ZoneIndex; wall areas are numbered from here.
    static constexpr int kFirstWallId = 1 << 20;
};

}  // namespace eh
