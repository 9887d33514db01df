/*
 * Reports the main storages of the current location together with the survivors that work for
 * them. AddSurvivorsToReport picks the storages out of the location's entries, StorageEntry
 * describes one of them and SurvivorEntry each worker of its building. Missing parts turn into
 * zeros, false or empty lists, so the report can be taken at a moment when some are not set.
 */
#include "game/boot/SurvivorsReport.h"

#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Node.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/contracts/HeroStats.h"
#include "game/core/DependencyContainer.h"
#include "game/resources/ResourceStack.h"
#include "game/survivors/Survivor.h"
#include "game/survivors/SurvivorInventory.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

nlohmann::ordered_json SurvivorEntry(const Survivor& survivor) {
    nlohmann::ordered_json entry;
    entry["name"] = survivor.GetNode().name;
    entry["active"] = survivor.GetNode().ActiveInHierarchy();
    entry["state"] = ToString(survivor.survivorState);
    entry["mined"] = survivor.minedCount;
    entry["unloaded"] = survivor.unloadedCount;
    entry["lost"] = survivor.lostCount;
    entry["carrying"] = survivor.survivorInventory ? survivor.survivorInventory->TotalCount() : 0;
    entry["health"] = survivor.PlayerStats() ? survivor.PlayerStats()->Health : 0;
    const glm::vec3 p = survivor.GetNode().Position();
    // Rounds X and Z to one decimal, so 12.34 becomes 123.4, then 123, then 12.3; the height is
    // left out.
    entry["position"] = {std::round(p.x * 10.0f) / 10.0f, std::round(p.z * 10.0f) / 10.0f};
    entry["onMesh"] = survivor.agent && survivor.agent->IsOnNavMesh();
    return entry;
}

nlohmann::ordered_json StorageEntry(const MainStorageUnloading& storage) {
    nlohmann::ordered_json entry;
    // The cast gives null when the parent is another kind of building; the entry then has level 0
    // and an empty survivors list, but still its stacks and capacity.
    const auto* build = dynamic_cast<const MainStorageBuild*>(storage.parentBuild);
    entry["level"] = build ? build->BuildLevel : 0;
    nlohmann::ordered_json stacked = nlohmann::ordered_json::object();
    for (const MainStorageStack& stack : storage.Stacks())
        stacked[std::string(ToString(stack.ResourceType))] =
            stack.ResourceStorage ? stack.ResourceStorage->GetLoaded() : 0;
    entry["stacked"] = stacked;
    entry["capacity"] = storage.Capacity();
    nlohmann::ordered_json survivors = nlohmann::ordered_json::array();
    if (build)
        for (ISurvivorWorker* worker : build->survivors)
            if (const auto* survivor = dynamic_cast<const Survivor*>(worker))
                survivors.push_back(SurvivorEntry(*survivor));
    entry["survivors"] = survivors;
    return entry;
}

}  // namespace

void AddSurvivorsToReport(const DependencyContainer& registry, nlohmann::ordered_json& report) {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    // Without a current location the section is written as an empty object.
    if (const LocationZones* location = registry.CurrencyWorld)
        for (const auto& [type, mine] : location->Storages.Entries()) {
            const auto* storage = dynamic_cast<const MainStorageUnloading*>(mine);
            // The parent building supplies the key below, so a storage without one can't be
            // listed. Two storages whose buildings share a type would share a key, and the later
            // one would stay.
            if (!storage || !storage->parentBuild) continue;
            section[std::string(ToString(storage->parentBuild->BuildType))] = StorageEntry(*storage);
        }
    report["survivors"] = section;
}

}  // namespace eh
