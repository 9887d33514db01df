/*
 * Brings a location up from the player's saved record and answers questions about its zone layout.
 * Awake links the registries to each other and makes this location the current world. Load and
 * LoadBuilds then start scene coroutines that wait for the record and spread their work over time,
 * counting progress in LoadedZones and LoadedBuilds. Neither routine checks on the other, so the
 * caller must start the buildings after the zones are done, for instance from the callback of
 * Load. The queries scan the zone lists afresh on each call and keep no cache.
 */
#include "game/world/LocationZones.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/Log.h"
#include "engine/device/UtcClock.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/contracts/IBuild.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerStorage.h"
#include "game/world/Zone.h"

namespace eh {

namespace {
glm::vec3 PositionOf(const Zone* zone) {
    return zone->GetNode().Position();
}
}  // namespace

void LocationZones::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->CurrencyWorld = this;
    // Storages keeps the first entry of a type, so entries left from an earlier wake would win
    // over new ones. Storages must therefore register after this point.
    Storages.Clear();
    EnemiesTarget.Init(playerStorageSO, dependencyContainerSO);
    MineObjects.dependencyContainerSO = dependencyContainerSO;
    // Points at a sibling member, so the component must stay at the same address while MineObjects
    // is in use.
    MineObjects.survivors = &SurvivorsLocation;
}

// Both loading routines poll this once a frame until the record exists.
bool LocationZones::HasPlayerRecord() const {
    return playerStorageSO && static_cast<bool>(playerStorageSO->concretePlayerData);
}

// ---------------------------------------------------------------- loading

void LocationZones::Load(std::function<void()> callback) {
    // An asynchronous task on the main thread: it belongs to the scene, not to this component, so a
    // deactivated location does not cut a load in half.
    GetScene().StartAsync(LoadZonesRoutine(std::move(callback)));
}

// Each step relies on the one before: the record must exist before zones load, and all zones are
// told to load before any is validated or listeners hear of it.
Routine LocationZones::LoadZonesRoutine(std::function<void()> callback) {
    loadingZones_ = true;
    UpdateBoolWater(false);
    while (!HasPlayerRecord())
        co_await NextFrame();
    co_await RealSeconds(0.1f);

    LoadedZones = 0;
    int countdown = 10;
    // The loop is suspended midway, so zones must not gain or lose entries until it ends.
    for (Zone* zone : zones) {
        zone->AsyncLoadZone(*this);
        ++LoadedZones;
        // Yields after each tenth zone, so the frame loop goes on during a long load: 25 zones
        // pause after the 10th and the 20th.
        if (--countdown == 0) {
            countdown = 10;
            co_await RealSeconds(0.001f);
        }
    }

    // Set before the validation pass and the event, so code run by either already finds the
    // location marked as loaded.
    if (dependencyContainerSO) dependencyContainerSO->LocationLoaded = true;
    LogLoadingTime();
    // A separate pass, so that a zone which looks at another finds its load already called.
    for (Zone* zone : zones)
        zone->UpdateValidateData();
    ZonesLoadedAction.Raise();
    // IsLoadingZones() is still true while listeners of the event run, and false once the callback
    // runs.
    loadingZones_ = false;
    if (callback) callback();
    UpdateBoolWater(true);
}

void LocationZones::LogLoadingTime() const {
    double seconds = 0.0;
    // A start value of 0 means that no start was recorded; the log then shows 0.0.
    if (dependencyContainerSO && dependencyContainerSO->StartLoadingGameSeconds.value != 0)
        seconds = static_cast<double>(UtcClock::NowFileTime() -
                                      dependencyContainerSO->StartLoadingGameSeconds.value) /
                  1e7;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    Log::Info(std::string("Loading time: <color=red>") + text + "s.</color>");
}

void LocationZones::LoadBuilds(std::function<void()> callback) {
    GetScene().StartAsync(LoadBuildsRoutine(std::move(callback)));
}

Routine LocationZones::LoadBuildsRoutine(std::function<void()> callback) {
    // At least one frame after the zones, even with a record at hand and no buildings at all.
    do {
        co_await NextFrame();
    } while (!HasPlayerRecord());
    LoadedBuilds = 0;
    // One building per frame. Builds must not change while the routine waits between two of them.
    for (IBuild* build : Builds) {
        build->LoadBuild();
        ++LoadedBuilds;
        co_await NextFrame();
    }
    if (callback) callback();
}

// ---------------------------------------------------------------- queries

Zone* LocationZones::GetLocationZone(int zoneIndex) const {
    for (Zone* z : zones)
        if (z->ZoneIndex == zoneIndex) return z;
    return nullptr;
}

// Gathers the zones linked to this one as their predecessor, then those closer than 7 units, then
// its own predecessor. The order matters to GetPreviusZone, which takes the first match.
std::vector<Zone*> LocationZones::GetChildZones(Zone* parentZone) const {
    std::vector<Zone*> out;
    if (!parentZone) return out;
    for (Zone* z : zones)
        if (z->PreviusZone == parentZone) out.push_back(z);
    const glm::vec3 origin = PositionOf(parentZone);
    // A listed parentZone lies at distance 0 from itself and so lands in the result, which is why
    // the callers here skip it.
    for (Zone* z : zones) {
        if (std::find(out.begin(), out.end(), z) != out.end()) continue;
        if (glm::distance(PositionOf(z), origin) < 7.0f) out.push_back(z);
    }
    // Added without a duplicate check, so a predecessor closer than 7 units appears twice.
    if (parentZone->PreviusZone) out.push_back(parentZone->PreviusZone);
    return out;
}

// Goes by position rather than by the PreviusZone link: the first neighbour lying in the direction
// of the zone's dropAnchor. A null zone gives an empty neighbour list, so it is not dereferenced
// and the result is null.
Zone* LocationZones::GetPreviusZone(Zone* zone) const {
    for (Zone* other : GetChildZones(zone)) {
        if (other == zone) continue;
        if (GetDirectionToPlatform(zone, other) == zone->dropAnchor) return other;
    }
    return nullptr;
}

std::vector<Zone*> LocationZones::GetNextZone(Zone* zone) const {
    std::vector<Zone*> out;
    for (Zone* other : GetChildZones(zone))
        if (other != zone && other->PreviusZone == zone) out.push_back(other);
    return out;
}

// The enclosing location wins over the current world; the result is null when there is neither.
LocationZones* LocationZones::LocationOf(const Node& node, const DependencyContainer* registry) {
    if (LocationZones* location = node.GetComponentInParent<LocationZones>()) return location;
    return registry ? registry->CurrencyWorld : nullptr;
}

// z decides before x, and x counts only when z is exactly equal. From (0, 0, 7) to (3, 0, 0) the
// answer is Top, since 7 > 0, although x differs too. Zones at the same x and z give Bottom.
Anchor LocationZones::GetDirectionToPlatform(const Zone* fromZone, const Zone* toZone) {
    const glm::vec3 a = PositionOf(fromZone);
    const glm::vec3 b = PositionOf(toZone);
    if (a.z > b.z) return Anchor::Top;
    if (a.z < b.z) return Anchor::Bottom;
    if (a.x < b.x) return Anchor::Left;
    if (a.x > b.x) return Anchor::Right;
    return Anchor::Bottom;
}

bool LocationZones::InMultiLock(const Zone* zone) const {
    for (const Zone* z : zones)
        if (std::find(z->MultiUnlockZones.begin(), z->MultiUnlockZones.end(), zone) !=
            z->MultiUnlockZones.end())
            return true;
    return false;
}

// An empty hub list counts as unlocked, except in the tutorial world, where the answer is no in
// any case.
bool LocationZones::HeroHubUnlocked() const {
    if (WorldType == eh::WorldType::Tutorial) return false;
    return std::all_of(hubZones.begin(), hubZones.end(), [](const Zone* z) { return !z->IsLocked; });
}

// Listed zones without the IsHubContentZone flag do not hold the content back.
bool LocationZones::HeroHubContentUnlocked() const {
    return std::none_of(hubContentZones.begin(), hubContentZones.end(),
                        [](const Zone* z) { return z->IsHubContentZone && z->IsLocked; });
}

int LocationZones::GetUnlockedBridgesCount() const {
    return static_cast<int>(std::count_if(zones.begin(), zones.end(), [](const Zone* z) {
        return z->ZoneVariant == eh::ZoneVariant::Bridge && !z->IsLocked;
    }));
}

bool LocationZones::CanotDropBoosterZone(int zoneIndex) const {
    return std::any_of(ignorBoosterZones.begin(), ignorBoosterZones.end(),
                       [zoneIndex](const Zone* z) { return z->ZoneIndex == zoneIndex; });
}

Zone* LocationZones::GetNearZone(const glm::vec3& position) const {
    Zone* best = nullptr;
    float bestDistance = 0.0f;
    for (Zone* z : zones) {
        const float d = glm::distance(PositionOf(z), position);
        // The null test lets the first zone in whatever its distance, so the result is null only
        // when there are no zones. On a tie the earlier zone stays.
        if (!best || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

// Lists each variant once, in the order of its first unlocked zone. Zones open by default, bridges
// and zones without a variant are left out.
std::vector<ZoneVariant> LocationZones::GetUnlockedZonesVariants() const {
    std::vector<eh::ZoneVariant> out;
    for (const Zone* z : zones) {
        if (z->IsLocked || z->DefaultUnlocked) continue;
        if (z->ZoneVariant == eh::ZoneVariant::Bridge || z->ZoneVariant == eh::ZoneVariant::None) continue;
        if (std::find(out.begin(), out.end(), z->ZoneVariant) == out.end()) out.push_back(z->ZoneVariant);
    }
    return out;
}

void LocationZones::UpdateBoolWater(bool on) {
    if (waterControll) waterControll->SetActive(on);
}

}  // namespace eh
