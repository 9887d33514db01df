/*
 * Loads the configuration files into one GameData, links the records to one another and to the
 * player's progress, and checks the promises that span several files. LoadGameData reads first,
 * binds second and runs the cross-checks last, because those checks compare finished records.
 * Faults inside a single record are reported by that record's own reader. CheckData runs the same
 * load on a temporary object and turns the outcome into an exit code.
 */
#include "game/config/GameData.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace eh {

namespace {

// A root of "data" and the name "builds.json" give "data/config/builds.json"; the root is passed
// without a trailing slash.
DataNode LoadConfigFile(const std::string& dataRoot, const std::string& name) {
    return DataNode::LoadFile(dataRoot + "/config/" + name);
}

// Sizes and health a building grants: below 1 a storage or workbench holds nothing and a wall or hero
// falls at once.
constexpr PlayerPropertyType kAtLeastOne[] = {
    PlayerPropertyType::CapacitySize, PlayerPropertyType::CraftedStorageSize,
    PlayerPropertyType::SurvivorBackpackSize, PlayerPropertyType::Health, PlayerPropertyType::WallsHealth};

// Every such property of one building stays at least 1, base value included, at each of its levels.
void CheckAmountsStayAtLeastOne(const GameParameters& parameters, BuildType buildType,
                                const std::vector<BalanceProperty>& properties, const DataNode& list) {
    // The number of entries in the building's cost table is its highest level. Three costs mean
    // that levels 0, 1, 2 and 3 are tested, level 0 being the state before the first one is paid.
    const int levels = static_cast<int>(parameters.BuildBalances.GetBuildUpgradeResources(buildType).size());
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const PlayerPropertyType type = properties[i].PropertyType;
        if (std::find(std::begin(kAtLeastOne), std::end(kAtLeastOne), type) == std::end(kAtLeastOne))
            continue;
        // The level is passed explicitly, so the check does not depend on the player level of a
        // bound progress.
        const float base = parameters.GetBasePropertyValue(type, 1);
        for (int level = 0; level <= levels; ++level) {
            // The cast truncates, so the sum must reach 1 in full: a base of 1.5 and a curve value
            // of -0.6 give 0.9, which becomes 0 and fails.
            const int value =
                static_cast<int>(base + properties[i].BalanceCurve.Evaluate(static_cast<float>(level)));
            // list[i] is the node properties[i] was read from; this holds only while the
            // properties keep the order of the file.
            if (value < 1)
                list[i]["BalanceCurve"].Fail(std::string(ToString(type)) + " falls to " +
                                             std::to_string(value) + " at level " + std::to_string(level) +
                                             "; it must stay at least 1");
        }
    }
}

// Checks that need more than one record: what one file promises another must keep.
void CheckCrossReferences(const GameData& data, const DataNode& buildBalance,
                          const DataNode& workbenchBalance) {
    const BuildBalances& balances = data.BuildBalances();
    // A gate with five cost entries needs at least five repair entries; extra repair entries are
    // harmless.
    const std::size_t gateLevels = balances.GetBuildUpgradeResources(BuildType::MainGates).size();
    if (balances.itemResourcesForRepairWalls.size() < gateLevels)
        buildBalance["itemResourcesForRepairWalls"].Fail(
            "needs one entry per level of the MainGates cost table (" + std::to_string(gateLevels) +
            "), found " + std::to_string(balances.itemResourcesForRepairWalls.size()));

    const GameParameters& parameters = data.GameParameters();
    for (std::size_t i = 0; i < balances.buildBalances.size(); ++i)
        CheckAmountsStayAtLeastOne(parameters, balances.buildBalances[i].BuildType,
                                   balances.buildBalances[i].balanceProperties,
                                   buildBalance["buildBalances"][i]["balanceProperties"]);
    // A workbench has no cost table of its own, so its levels are those of the building it is
    // connected to. ReadWorkbenchData has already refused workbenches without a building.
    for (std::size_t i = 0; i < parameters.workbenchBalances.size(); ++i) {
        const WorkbenchBalance& workbench = parameters.workbenchBalances[i];
        CheckAmountsStayAtLeastOne(parameters, parameters.BuildsConnections.GetBuild(workbench.workbenchType),
                                   workbench.balanceProperties,
                                   workbenchBalance["workbenchBalances"][i]["balanceProperties"]);
    }
}

}  // namespace

// Some of these pointers lead to members of this same object. Assigning a new resourcesStorage or
// enemiesStorage replaces the pointers set here, so Bind has to run again afterwards.
void GameData::Bind(const IBalanceProgress* progress) {
    gameStorage.gameParameters.Bind(progress, &playerProperties);
    resourcesStorage.WorkbenchesResources.progress = progress;
    enemiesStorage.EnemiesBalance.progress = progress;
    resourcesStorage.WorkbenchesResources.buildsConnections = &gameStorage.gameParameters.BuildsConnections;
}

void LoadGameData(const std::string& dataRoot, GameData& out) {
    out.playerProperties = PlayerProperties::FromData(LoadConfigFile(dataRoot, "player_properties.json"));
    out.gameStorage.ReadData(LoadConfigFile(dataRoot, "game_storage.json"));
    GameParameters& parameters = out.GameParameters();
    parameters.ReadData(LoadConfigFile(dataRoot, "game_parameters.json"));
    // This node and the workbench one are kept in locals because the cross-checks at the end
    // report errors at positions inside them.
    const DataNode buildBalance = LoadConfigFile(dataRoot, "build_balance.json");
    parameters.ReadBalanceData(buildBalance);
    const DataNode workbenchBalance = LoadConfigFile(dataRoot, "workbench_balance.json");
    parameters.ReadWorkbenchData(workbenchBalance);
    out.buildsStorage = BuildsStorage::FromData(LoadConfigFile(dataRoot, "builds.json"));
    out.resourcesStorage = ResourcesStorage::FromData(LoadConfigFile(dataRoot, "resources.json"));
    out.enemiesStorage = EnemiesStorage::FromData(LoadConfigFile(dataRoot, "enemies.json"));
    out.storePage = StorePage::FromData(LoadConfigFile(dataRoot, "store_page.json"));
    // The storages assigned above are new objects without links, so binding comes after them. It
    // reuses the progress pointer the parameters already hold, which keeps an earlier binding.
    out.Bind(parameters.progress);
    CheckCrossReferences(out, buildBalance, workbenchBalance);
}

// Only DataError is turned into exit code 1; other exceptions pass through to the caller. The
// error goes to the error stream and the success line to standard output.
int CheckData(const std::string& dataRoot) {
    try {
        GameData data;
        LoadGameData(dataRoot, data);
    } catch (const DataError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << "data OK\n";
    return 0;
}

}  // namespace eh
