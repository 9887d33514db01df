/*
 * Builds the bot's picture of the game by reading the live objects into a fresh AutoplayView; it
 * changes nothing in the game. Read calls one reader for each part, and these share only the view
 * and the injected dependencies. Prices go in as what is still owed, and a target with nothing
 * left to pay is dropped. Where an object is absent, its reader returns early or skips it, and the
 * view keeps its default values for that part.
 */
#include "game/boot/AutoplayScreenReader.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/Build.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/buildings/PortalBuild.h"
#include "game/buildings/Workbench.h"
#include "game/contracts/NeedBuild.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/ITutorial.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceRepairer.h"
#include "game/defence/MainGates.h"
#include "game/defence/Trap.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"
#include "game/resources/Mine.h"
#include "game/resources/ResourceStorage.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// World units to one tile, used to turn distances into whole tiles.
constexpr float kTile = 6.0f;

// What is still to be paid of a price.
std::map<ResourceType, int> StillToPay(const BuildUpgradeResources& price) {
    // Entries of one type add up and paid ones are left out: 5 of 10 paid plus 0 of 3 paid of the
    // same type leaves 8. An empty map means that nothing is owed.
    std::map<ResourceType, int> left;
    for (const InventoryResourceBuild& item : price.inventoryItems)
        if (item.Count > item.CollectedCount) left[item.ResourceType] += item.Count - item.CollectedCount;
    return left;
}

}  // namespace

AutoplayView AutoplayScreenReader::Read(Scene& scene) const {
    AutoplayView view;
    if (!dependencyContainerSO) return view;
    view.tutorialComplete = dependencyContainerSO->Tutorial().TutorialIsComplite();
    // The first offer that returns a name wins; once one is set, the rest are not asked.
    for (const auto& offer : offerButtons)
        if (view.offerButton.empty()) view.offerButton = offer();
    ReadHero(view);
    ReadClock(view);
    ReadBackpack(view);
    ReadWorld(scene, view);
    // This must run before ReadTraps, which looks for the repair target added here.
    ReadWall(scene, view);
    ReadTraps(scene, view);
    ReadWorkbenches(scene, view);
    ReadStorages(view);
    return view;
}

void AutoplayScreenReader::ReadHero(AutoplayView& view) const {
    const PlayerController* hero = dependencyContainerSO->PlayerController;
    // Without a hero or stats the view keeps its default health values.
    if (const PlayerStats* stats = hero ? hero->PlayerStats() : nullptr) {
        view.heroHealth = stats->Health;
        view.heroMaxHealth = stats->MaxHealth;
    }
}

void AutoplayScreenReader::ReadClock(AutoplayView& view) const {
    // Phase and remaining time come from the player's record, so they are as current as that
    // record is.
    if (const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr) {
        view.timeOfDay = record->CurrencyTimeOfDay;
        view.secondsLeftInPhase = static_cast<float>(record->CurrencySessionDuration);
    }
}

void AutoplayScreenReader::ReadBackpack(AutoplayView& view) const {
    // Several stacks of one type are summed: 3 and 4 of the same resource read as 7.
    if (const PlayerInventory* backpack = InventoryOf(playerStorageSO))
        for (const InventoryItem& item : backpack->inventoryItems)
            if (item.Count > 0) view.backpack[item.ResourceType] += item.Count;
}

// The mines standing in the open zones, the price panels of the zones at their edge and of the
// buildings whose marker shows.
void AutoplayScreenReader::ReadWorld(Scene& scene, AutoplayView& view) const {
    LocationZones* world = dependencyContainerSO->CurrencyWorld;
    if (!world) return;
    // A pile of a workbench's product (a reward) is taken once; products are made, not mined.
    std::vector<ResourceType> products;
    for (const Workbench* bench : scene.Root().GetComponentsInChildren<Workbench>(true))
        products.push_back(bench->BuildResource);
    for (const Mine* mine : world->GetNode().GetComponentsInChildren<Mine>())
        if (std::find(view.mineable.begin(), view.mineable.end(), mine->ResourceType) ==
                view.mineable.end() &&
            std::find(products.begin(), products.end(), mine->ResourceType) == products.end())
            view.mineable.push_back(mine->ResourceType);
    // Sorting makes the list independent of the order in which the mines were found.
    std::sort(view.mineable.begin(), view.mineable.end());
    view.openZones = static_cast<int>(std::count_if(world->zones.begin(), world->zones.end(),
                                                    [](const Zone* zone) { return !zone->IsLocked; }));
    // Only bridges still locked are collected, so the distances below point to a bridge that is
    // yet to be built.
    std::vector<glm::vec3> bridges;
    for (const Zone* zone : world->zones)
        if (zone->IsLocked && zone->ZoneVariant == ZoneVariant::Bridge)
            bridges.push_back(zone->GetNode().Position());
    view.everyBridgeBuilt = bridges.empty();
    // The distance runs along the axes, not diagonally: a bridge 12 units away in x and 9 in z is
    // 21 / 6 = 3.5 tiles off, which rounds to 4. With no locked bridge left the result is 0, and
    // everyBridgeBuilt tells that case from a zone right beside one.
    const auto tilesToBridge = [&bridges](const Zone& zone) {
        float nearest = 0.0f;
        for (std::size_t i = 0; i < bridges.size(); ++i) {
            const glm::vec3 d = bridges[i] - zone.GetNode().Position();
            const float tiles = (std::abs(d.x) + std::abs(d.z)) / kTile;
            if (i == 0 || tiles < nearest) nearest = tiles;
        }
        return static_cast<int>(std::lround(nearest));
    };
    // Filled by the zone loop and read by the building loop after it, so the zones have to be gone
    // through first.
    std::map<BuildType, int> waitedFor;  // the building, and how far from a bridge the zone lies
    for (const Zone* zone : world->zones) {
        if (!zone->IsLocked || !zone->IsAvialable || zone->ParentArtifactBox) continue;
        // A zone that waits for a building's level takes nothing until it is built (its sign says so
        // even while its price panel is put away).
        if (zone->needBuild && zone->needBuild->IsLocked()) {
            // When several zones wait for the same building the nearest to a bridge counts:
            // distances of 5 and then 3 leave 3.
            const auto [at, added] = waitedFor.emplace(zone->needBuild->BuildType, tilesToBridge(*zone));
            if (!added) at->second = std::min(at->second, tilesToBridge(*zone));
            continue;
        }
        if (!zone->PanelVisible()) continue;
        const auto kind = zone->ZoneVariant == ZoneVariant::Bridge ? AutoplayTarget::Kind::Bridge
                                                                   : AutoplayTarget::Kind::Zone;
        AutoplayTarget target{kind, zone->GetNode().name, {}, StillToPay(zone->BuildUpgradeResources)};
        target.tilesToBridge = tilesToBridge(*zone);
        target.insideTheWall = zone->IsHubZone;
        // A price already paid in full leaves nothing to walk there for, so the zone is not
        // listed.
        if (!target.price.empty()) view.targets.push_back(std::move(target));
    }
    for (IBuild* entry : world->Builds) {
        // Entries that are not a Build come out of the cast as null and are skipped.
        const auto* build = dynamic_cast<const Build*>(entry);
        // A portal leads out of the camp; the bot stays and builds it up.
        if (!build || !build->bodyActive || !build->StatusBarBuild || !build->GetNode().ActiveInHierarchy() ||
            dynamic_cast<const PortalBuild*>(build))
            continue;
        const BuildUpgradeResources price = build->CurrentEntry();
        if (Build::IsEmptyEntry(price)) continue;
        const std::string& name = build->GetNode().name;
        const Workbench* bench = build->GetNode().GetComponentInChildren<Workbench>(true);
        // The second name is the node's own with a suffix: a node named "Forge" gives
        // "ForgeBuildArea".
        AutoplayTarget target{AutoplayTarget::Kind::Building, name, name + "BuildArea", StillToPay(price)};
        // Being waited for outranks being a workbench: an unbuilt workbench that a zone needs
        // becomes a NeededBuilding and takes over that zone's distance to a bridge. A workbench
        // already at level 1 that no zone waits for keeps the plain Building kind.
        if (const auto waited = waitedFor.find(build->BuildType); waited != waitedFor.end()) {
            target.kind = AutoplayTarget::Kind::NeededBuilding;
            target.tilesToBridge = waited->second;
        } else if (bench && build->BuildLevel == 0)
            target.kind = AutoplayTarget::Kind::Workbench;
        // Set whatever the kind, so a needed building or an upgrade still tells what its workbench
        // produces.
        if (bench) target.makes = bench->BuildResource;
        target.level = build->BuildLevel;
        target.holdsTheNight =
            build->BuildType == BuildType::MainBuild || build->BuildType == BuildType::Armory;
        view.targets.push_back(std::move(target));
    }
}

// The wall's repair sign shows the price of every broken section at once.
void AutoplayScreenReader::ReadWall(Scene& scene, AutoplayView& view) const {
    // Gates of another type, or none, give null here, and then no repair is listed.
    const auto* gates = dynamic_cast<const MainGates*>(dependencyContainerSO->Gates);
    if (!gates) return;
    const bool broken = std::any_of(gates->childFences.begin(), gates->childFences.end(),
                                    [](const Fence* fence) { return fence->Destructed; });
    if (!broken) return;
    for (const FenceRepairer* repairer : scene.Root().GetComponentsInChildren<FenceRepairer>()) {
        std::map<ResourceType, int> price = StillToPay(repairer->resourcesSync);
        if (price.empty()) continue;
        // The {broken} mark is passed on as literal text; no section is chosen here.
        view.targets.push_back(
            {AutoplayTarget::Kind::Repair, "{broken}/RepairSign", "{broken}RepairButton", std::move(price)});
        // One target stands for the whole wall, so the search ends at the first repairer with
        // something left to pay.
        return;
    }
}

// A trap not built yet, or not at its highest level, shows its price where it stands.
void AutoplayScreenReader::ReadTraps(Scene& scene, AutoplayView& view) const {
    const LocationZones* world = dependencyContainerSO->CurrencyWorld;
    const PlayerController* hero = dependencyContainerSO->PlayerController;
    if (!world || !hero) return;
    const ILocationNavigation& navigation = dependencyContainerSO->Navigation();
    // Taken from the targets and not from the fences, so it is true only when ReadWall listed a
    // repair. While it is true no trap is offered, and the path search below is not run.
    const bool wallBroken =
        std::any_of(view.targets.begin(), view.targets.end(),
                    [](const AutoplayTarget& t) { return t.kind == AutoplayTarget::Kind::Repair; });
    for (const Trap* trap : scene.Root().GetComponentsInChildren<Trap>()) {
        if (trap->TrapLevel >= trap->HighestLevel() || trap->IsDestroyed() ||
            !trap->GetNode().ActiveInHierarchy())
            continue;
        // A trap shows in front of a locked zone too, where the hero cannot walk up to it.
        const Zone* ground = world->GetNearZone(trap->GetNode().Position());
        if (!ground || ground->IsLocked) continue;
        // Beyond the wall a trap can only be reached over open ground, without a gate; a broken
        // section opens the ground to monsters, not to the hero.
        if (wallBroken || !navigation.HasCompletePath(hero->GetNode().Position(), trap->GetNode().Position(),
                                                      NavAgentKind::Monster))
            continue;
        // The current level is the index of the next step's price: an unbuilt trap at level 0
        // reads entry 0. The check against HighestLevel above has already turned away traps with
        // no further step.
        std::map<ResourceType, int> price =
            StillToPay(trap->buildUpgradeResources[static_cast<std::size_t>(trap->TrapLevel)]);
        if (!price.empty())
            view.targets.push_back({AutoplayTarget::Kind::Trap, trap->GetNode().name, {}, std::move(price)});
    }
}

// Lists workbenches that can be worked at: built to level 1 or more, with a material to take, and
// under a parent node, whose name the entry carries.
void AutoplayScreenReader::ReadWorkbenches(Scene& scene, AutoplayView& view) const {
    for (const Workbench* bench : scene.Root().GetComponentsInChildren<Workbench>()) {
        const Node* host = bench->GetNode().Parent();
        if (!host || !bench->Build || bench->Build->BuildLevel < 1 ||
            bench->NeededMaterial() == ResourceType::None)
            continue;
        AutoplayWorkbench sign;
        sign.name = host->name;
        sign.takes = bench->NeededMaterial();
        sign.makes = bench->BuildResource;
        sign.ready = bench->GetResourceCrafted();
        sign.loaded = bench->GetResourceLoaded();
        // Capacity and need per product are raised to at least 1, so a bench configured with 0
        // never reaches the view as holding or needing nothing.
        sign.capacity = std::max(1, bench->MaxCapacity);
        sign.perProduct = std::max(1, bench->needForOneResource);
        view.workbenches.push_back(sign);
    }
}

void AutoplayScreenReader::ReadStorages(AutoplayView& view) const {
    const LocationZones* world = dependencyContainerSO->CurrencyWorld;
    if (!world) return;
    // Storages of other kinds, and those whose building is missing or not built yet, are passed
    // over.
    for (const auto& [type, mine] : world->Storages.Entries()) {
        const auto* storage = dynamic_cast<const MainStorageUnloading*>(mine);
        if (!storage || !storage->parentBuild || storage->parentBuild->BuildLevel < 1) continue;
        for (const MainStorageStack& stack : storage->Stacks()) {
            // A stack without a storage counts as empty, and empty stacks are left out. The rest
            // get an entry each, so a building holding two types appears twice under the same
            // name.
            const int count = stack.ResourceStorage ? stack.ResourceStorage->GetLoaded() : 0;
            if (count > 0)
                view.storages.push_back({storage->parentBuild->GetNode().name, stack.ResourceType, count});
        }
    }
}

}  // namespace eh
