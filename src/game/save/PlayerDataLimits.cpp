/*
 * Brings the numbers of a player record back into range and writes a note for what it changes.
 * Apply checks the top-level counters, then passes worlds one by one to CheckWorld, which goes
 * through their lists with a shared Checker. Lower bounds are fixed in the code; upper bounds come
 * from the limits object, namely the last build levels and the zone prices. Values are clamped in
 * place, while a zone record unknown to a world with listed zones is removed.
 */
#include "game/save/PlayerDataLimits.h"

#include <algorithm>
#include <string_view>

#include "game/save/PlayerData.h"

namespace eh {

namespace {

using Notes = std::vector<std::string>;

// "path[ZoneIndex 4]", "path[BuildType 4 (Fireplace)]": list records named by their key, which
// stays true when other entries were left out or merged.
std::string Keyed(const std::string& path, std::string_view keyField, int key) {
    return path + "[" + std::string(keyField) + " " + std::to_string(key) + "]";
}

template <GameEnum E>
std::string Keyed(const std::string& path, std::string_view keyField, E key) {
    // The bracket is closed at the return, so the name can be added for a defined value and an
    // undefined one still shows its number.
    std::string label = path + "[" + std::string(keyField) + " " + std::to_string(ToInt(key));
    if (IsDefined(key)) label.append(" (").append(ToString(key)).append(")");
    return label + "]";
}

// Clamps values and words the notes. It holds a reference to the caller's list, which must outlive
// it.
class Checker {
public:
    explicit Checker(Notes& notes) : notes_(notes) {}

    void AtLeast(int& value, int minimum, const std::string& path) {
        if (value >= minimum) return;
        // The note is built before the assignment because it quotes the old value: "playerCoins:
        // -5 is below 0; now 0".
        notes_.push_back(path + ": " + std::to_string(value) + " is below " + std::to_string(minimum) +
                         "; now " + std::to_string(minimum));
        value = minimum;
    }
    void NotNegative(int& value, const std::string& path) { AtLeast(value, 0, path); }
    // `limit` is the wording for the note and `maximum` the number applied, so callers must build
    // both from the same value. A level 9 with a last level 5 reads "9 is beyond the last level 5
    // of its cost table; now 5".
    void AtMost(int& value, int maximum, const std::string& path, const std::string& limit) {
        if (value <= maximum) return;
        notes_.push_back(path + ": " + std::to_string(value) + " is beyond " + limit + "; now " +
                         std::to_string(maximum));
        value = maximum;
    }
    void Note(std::string line) { notes_.push_back(std::move(line)); }

    void Collected(std::vector<CollectedResource>& list, const std::string& path) {
        for (CollectedResource& paid : list)
            NotNegative(paid.CollectedCount,
                        Keyed(path, CollectedResource::JsonKeyField, paid.ResourceType) + ".CollectedCount");
    }
    void Items(std::vector<InventoryItem>& list, const std::string& path) {
        for (InventoryItem& item : list) {
            const std::string at = Keyed(path, InventoryItem::JsonKeyField, item.ResourceType);
            NotNegative(item.Count, at + ".Count");
            NotNegative(item.Total, at + ".Total");
        }
    }
    void Price(BuildUpgradeResources& price, const std::string& path) {
        for (InventoryResourceBuild& entry : price.inventoryItems) {
            // Price entries are labelled with the key field name of InventoryItem.
            const std::string at = Keyed(path, InventoryItem::JsonKeyField, entry.ResourceType);
            NotNegative(entry.Count, at + ".Count");
            NotNegative(entry.Total, at + ".Total");
            NotNegative(entry.CollectedCount, at + ".CollectedCount");
            NotNegative(entry.CollectedCountInProcess, at + ".CollectedCountInProcess");
        }
    }

private:
    Notes& notes_;
};

// Null means the type has no listed last level, which a returned number could not tell from a last
// level of 0. The pointer leads into the caller's list and holds as long as that list is
// unchanged.
const int* LastLevelOf(const std::vector<std::pair<BuildType, int>>& lastLevels, BuildType type) {
    for (const auto& [kind, last] : lastLevels)
        if (kind == type) return &last;
    return nullptr;
}

void CheckBuilds(WorldBuilds& builds, const std::vector<std::pair<BuildType, int>>& lastLevels,
                 const std::string& path, Checker& check) {
    for (WorldBuild& build : builds.playerBuilds) {
        const std::string at = Keyed(path, WorldBuild::JsonKeyField, build.BuildType);
        // Raised to 0 first, then capped. A build type without a listed last level gets no upper
        // bound.
        check.NotNegative(build.BuildLevel, at + ".BuildLevel");
        if (const int* last = LastLevelOf(lastLevels, build.BuildType))
            check.AtMost(build.BuildLevel, *last, at + ".BuildLevel",
                         "the last level " + std::to_string(*last) + " of its cost table");
        for (CollectedResourceBuild& level : build.CollectedResourcesLevel)
            check.Collected(level.CollectedResources,
                            Keyed(at + ".CollectedResourcesLevel", CollectedResourceBuild::JsonKeyField,
                                  level.BuildLevel) +
                                ".CollectedResources");
    }
}

// `priced` tells a price of 0 from a resource the zone does not ask for; both return 0. The first
// matching entry counts.
int PriceOf(const PlayerDataLimits::ZonePrice& zone, ResourceType type, bool& priced) {
    for (const InventoryItem& item : zone.price)
        if (item.ResourceType == type) {
            priced = true;
            return item.Count;
        }
    priced = false;
    return 0;
}

void CheckZones(WorldZones& zones, const PlayerDataLimits::WorldZones* authored, const std::string& path,
                Checker& check) {
    auto& records = zones.playerZones;
    // The header has no increment because erase already returns the next record; the other path
    // steps on at the end of the body.
    for (auto record = records.begin(); record != records.end();) {
        const std::string at = Keyed(path, PlayerZone::JsonKeyField, record->ZoneIndex);
        // Runs before the zone is looked up, so a record about to be left out can still get notes
        // on its negative amounts.
        check.Collected(record->CollectedResources, at + ".CollectedResources");
        const PlayerDataLimits::ZonePrice* zone = nullptr;
        if (authored)
            for (const auto& candidate : authored->zones)
                if (candidate.ZoneIndex == record->ZoneIndex) zone = &candidate;
        // Both conditions matter: without authored zones for this world nothing is known about its
        // zones, so the records stay and just their negative amounts are corrected.
        if (authored && !zone) {
            check.Note(at + ": the world has no zone " + std::to_string(record->ZoneIndex) +
                       "; the record was left out");
            record = records.erase(record);
            continue;
        }
        if (zone) {
            for (CollectedResource& paid : record->CollectedResources) {
                bool priced = false;
                const int count = PriceOf(*zone, paid.ResourceType, priced);
                // With a price of 50, a payment of 80 becomes 50. A resource the zone has no price
                // for keeps its amount, since the 0 returned for it is no limit.
                if (priced)
                    check.AtMost(paid.CollectedCount, count,
                                 Keyed(at + ".CollectedResources", CollectedResource::JsonKeyField,
                                       paid.ResourceType) +
                                     ".CollectedCount",
                                 "the zone's price " + std::to_string(count));
            }
        }
        ++record;
    }
}

// Build levels and zone payments are checked against the limits; the other numbers here just must
// not be negative.
void CheckWorld(PlayerWorld& world, const PlayerDataLimits& limits, const std::string& path, Checker& check) {
    CheckBuilds(world.WorldBuilds, limits.lastBuildLevels, path + ".WorldBuilds.playerBuilds", check);
    for (PlayerWorkbench& bench : world.WorldWorkbenches.playerWorkbenches) {
        const std::string at = Keyed(path + ".WorldWorkbenches.playerWorkbenches",
                                     PlayerWorkbench::JsonKeyField, bench.WorkbenchType);
        check.NotNegative(bench.CollectedCount, at + ".CollectedCount");
        check.NotNegative(bench.CraftedCount, at + ".CraftedCount");
    }
    for (SurvivourStorage& storage : world.SurvivourStorages.survivorStorages)
        check.Collected(storage.CollectedResources,
                        Keyed(path + ".SurvivourStorages.survivorStorages", SurvivourStorage::JsonKeyField,
                              storage.StorageType) +
                            ".CollectedResources");
    for (PlayerGate& gate : world.WorldGates.playerGates) {
        const std::string at =
            Keyed(path + ".WorldGates.playerGates", PlayerGate::JsonKeyField, gate.GateType);
        check.NotNegative(gate.GatesLevel, at + ".GatesLevel");
        check.Items(gate.RepairResources.inventoryItems, at + ".RepairResources.inventoryItems");
        for (PlayerFence& fence : gate.PlayerFences)
            check.NotNegative(
                fence.Health,
                Keyed(at + ".PlayerFences", PlayerFence::JsonKeyField, fence.FenceType) + ".Health");
    }
    for (PlayerTrap& trap : world.WorldTraps.playerTraps) {
        const std::string at =
            Keyed(path + ".WorldTraps.playerTraps", PlayerTrap::JsonKeyField, trap.TrapType);
        check.NotNegative(trap.TrapLevel, at + ".TrapLevel");
        check.NotNegative(trap.TrapHealth, at + ".TrapHealth");
        // A trap holds a single payment and not a list, so it is checked directly and its path has
        // no key.
        check.NotNegative(trap.CollectedResource.CollectedCount, at + ".CollectedResource.CollectedCount");
    }
    // Stays null when the limits do not list this world, which CheckZones takes as no zone limits.
    const PlayerDataLimits::WorldZones* authored = nullptr;
    for (const auto& candidate : limits.worlds)
        if (candidate.world == world.WorldType) authored = &candidate;
    CheckZones(world.WorldZones, authored, path + ".WorldZones.playerZones", check);
    for (WorldQuest& quest : world.WorldQuests.worldQuests)
        if (quest.ResourcesCollection)
            check.Price(*quest.ResourcesCollection,
                        Keyed(path + ".WorldQuests.worldQuests", WorldQuest::JsonKeyField, quest.QuestType) +
                            ".ResourcesCollection.inventoryItems");
    for (WorldStand& stand : world.WorldStands.worldStands)
        check.Price(stand.Resources,
                    Keyed(path + ".WorldStands.worldStands", WorldStand::JsonKeyField, stand.StandIndex) +
                        ".Resources.inventoryItems");
}

}  // namespace

void PlayerDataLimits::Apply(PlayerData& record, std::vector<std::string>& notes) const {
    Checker check(notes);
    // Writes the fields directly, so no coin tween starts and PlayerChangeCoinAction is not
    // raised.
    check.NotNegative(record.playerCoins, "playerCoins");
    // Levels start at 1, the default of a new record, so 0 is raised as well.
    check.AtLeast(record.playerLevel, 1, "playerLevel");
    check.NotNegative(record.currencyDay, "currencyDay");
    check.NotNegative(record.currencyNights, "currencyNights");
    check.NotNegative(record.totalLiveDays, "totalLiveDays");
    check.NotNegative(record.CountSkipAttacks, "CountSkipAttacks");
    check.NotNegative(record.CurrencyHealth, "CurrencyHealth");
    check.NotNegative(record.rateTries, "rateTries");
    check.NotNegative(record.PlayerADS.WatchedInterstitialCount, "PlayerADS.WatchedInterstitialCount");
    check.Items(record.playerInventory.inventoryItems, "playerInventory.inventoryItems");
    for (PlayerTutorialTask& task : record.PlayerTutorialTasks)
        check.NotNegative(task.CompletedValue, Keyed("PlayerTutorialTasks", PlayerTutorialTask::JsonKeyField,
                                                     task.TutorialTaskType) +
                                                   ".CompletedValue");
    // Worlds are named in the notes by their type and not by position; none is removed here.
    for (PlayerWorld& world : record.PlayerWorlds)
        CheckWorld(world, *this, Keyed("PlayerWorlds", PlayerWorld::JsonKeyField, world.WorldType), check);
}

}  // namespace eh
