/*
 * Keeps one navigation mesh in step with the registry's current location. Loaded zones and newly
 * registered walls lead to Rebuild, while unlocks and broken fences only change area flags on the
 * existing mesh. meshOf_ ties the two together: flag changes are sent only for the location the
 * mesh was built for, and walls of other locations wait in walls_ until a rebuild collects them.
 * Path and point queries go to NavWorld with the agent kind mapped to its filter index.
 */
#include "game/world/LocationNavigation.h"

#include <stdexcept>

#include "engine/device/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/LocationZonesEvents.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {
// How far from a point the mesh may lie and the point still count as walkable.
const glm::vec3 kStandingReach{0.5f, 1.0f, 0.5f};
}  // namespace

LocationNavigation::LocationNavigation(Scene& scene, DependencyContainer& registry)
    : scene_(scene), registry_(registry), world_(std::make_unique<NavWorld>(scene)) {
    for (NavAgentKind kind : kNavAgentKinds)
        world_->SetFilter(NavKindIndex(kind), NavFilterOf(kind));
    registry_.SetNavigation(this);
    // Added before any zone's handler, so an unlock opens the area first, in the step it is announced.
    LocationZonesEvents::ZonesLoadedAction.Add(this, [this] { Rebuild(); });
    LocationZonesEvents::UnlockedNewZoneAction.Add(this, [this] { SyncZoneAreas(); });
    systemId_ = scene_.AddSystem(Scene::Phase::Input, [this](float) { RebuildIfAsked(); });
}

LocationNavigation::~LocationNavigation() {
    // The handlers and the system capture this, so they are removed before the members they use
    // are destroyed.
    scene_.RemoveSystem(systemId_);
    LocationZonesEvents::ZonesLoadedAction.Remove(this);
    LocationZonesEvents::UnlockedNewZoneAction.Remove(this);
    registry_.Forget(this);
}

// ---------------------------------------------------------------- the mesh

void LocationNavigation::Rebuild() {
    // Cleared first, so a request is dropped when there is no location instead of being retried
    // each step.
    rebuildAsked_ = false;
    LocationZones* location = registry_.CurrencyWorld;
    if (!location) return;
    // Set before the build, so meshOf_ and the generation have moved on even if the build throws;
    // the error is logged and not passed on.
    meshOf_ = location;
    ++generation_;
    try {
        world_->Build(LocationNavGeometry::Of(*location, WallsOf(location)), settings);
    } catch (const std::exception& e) {
        Log::Error("The navigation mesh of " + location->GetNode().name + " cannot be built: " + e.what());
    }
}

void LocationNavigation::RebuildIfAsked() {
    if (rebuildAsked_) Rebuild();
}

void LocationNavigation::SyncZoneAreas() {
    // When CurrencyWorld already names another location, the flags are left alone; Rebuild reads
    // them afresh for the new one.
    if (!meshOf_ || meshOf_ != registry_.CurrencyWorld) return;
    for (const Zone* zone : meshOf_->zones)
        world_->SetAreaFlags(zone->ZoneIndex, LocationNavGeometry::ZoneFlags(*zone));
    for (const Wall& wall : walls_)
        if (wall.location == meshOf_)
            world_->SetAreaFlags(wall.area.id, LocationNavGeometry::WallFlags(*meshOf_, wall.area));
}

bool LocationNavigation::IsBuilt() const {
    return meshOf_ && world_->IsBuilt();
}
int LocationNavigation::TileCount() const {
    return world_->Mesh().TileCount();
}
double LocationNavigation::BuildMilliseconds() const {
    return world_->Mesh().BuildSeconds() * 1000.0;
}
double LocationNavigation::LongestTileMilliseconds() const {
    return world_->Mesh().LongestTileSeconds() * 1000.0;
}

bool LocationNavigation::IsWalkable(const glm::vec3& point, NavAgentKind kind) const {
    return world_->Sample(point, NavKindIndex(kind), kStandingReach).Valid();
}

bool LocationNavigation::HasCompletePath(const glm::vec3& from, const glm::vec3& to,
                                         NavAgentKind kind) const {
    return world_->HasCompletePath(from, to, NavKindIndex(kind));
}

bool LocationNavigation::FindCorners(const glm::vec3& from, const glm::vec3& to, NavAgentKind kind,
                                     std::vector<glm::vec3>& corners) const {
    return world_->FindCorners(from, to, NavKindIndex(kind), corners);
}

// ---------------------------------------------------------------- gates and fences

int LocationNavigation::AddGatePassage(const NavBox& box) {
    return AddWall(box, false);
}

int LocationNavigation::AddFenceSection(const NavBox& box) {
    return AddWall(box, true);
}

int LocationNavigation::AddWall(const NavBox& box, bool fence) {
    LocationZones* location = registry_.CurrencyWorld;
    if (!location) return -1;
    // The early return of -1 uses up no number: the first wall gets 1048576, the next 1048577, and
    // the count runs on across locations.
    const int id = nextWallId_++;
    const std::uint16_t flags = fence ? NavAreaFlags::Fence : NavAreaFlags::GatePassage;
    walls_.push_back(Wall{location, NavWallArea{id, box, flags}, fence});
    // Areas are laid out when a mesh starts: one registered after its location's mesh started needs
    // a new mesh (one for all the walls registered in the same frame).
    if (meshOf_ == location) rebuildAsked_ = true;
    return id;
}

void LocationNavigation::SetFenceBroken(int id, bool broken) {
    for (Wall& wall : walls_) {
        if (wall.area.id != id || !wall.fence) continue;
        // The new flag is stored even when another location's mesh is up, so a later rebuild finds
        // it. An id that is unknown or belongs to a gate passage changes nothing.
        wall.area.flags = broken ? NavAreaFlags::Ground : NavAreaFlags::Fence;
        // WallFlags has the last word: a broken fence over a locked zone stays Closed until
        // SyncZoneAreas or a rebuild runs after the unlock.
        if (wall.location == meshOf_)
            world_->SetAreaFlags(id, LocationNavGeometry::WallFlags(*meshOf_, wall.area));
    }
}

std::vector<NavWallArea> LocationNavigation::WallsOf(const LocationZones* location) const {
    std::vector<NavWallArea> areas;
    for (const Wall& wall : walls_)
        if (wall.location == location) areas.push_back(wall.area);
    return areas;
}

}  // namespace eh
