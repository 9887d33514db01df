#include "game/config/GameData.h"

#include <iostream>

namespace eh {

namespace {

DataNode LoadConfigFile(const std::string& dataRoot, const std::string& name) {
    return DataNode::LoadFile(dataRoot + "/config/" + name);
}

// Checks that need more than one record: what one file promises another must keep.
void CheckCrossReferences(const GameData& data, const DataNode& buildBalance) {
    const BuildBalances& balances = data.BuildBalances();
    const std::size_t gateLevels = balances.GetBuildUpgradeResources(BuildType::MainGates).size();
    if (balances.itemResourcesForRepairWalls.size() < gateLevels)
        buildBalance["itemResourcesForRepairWalls"].Fail(
            "needs one entry per level of the MainGates cost table (" + std::to_string(gateLevels) +
            "), found " + std::to_string(balances.itemResourcesForRepairWalls.size()));
}

}  // namespace

void GameData::Bind(const IBalanceProgress* progress) {
    gameStorage.gameParameters.Bind(progress, &playerProperties);
    resourcesStorage.WorkbenchesResources.progress = progress;
    resourcesStorage.WorkbenchesResources.buildsConnections = &gameStorage.gameParameters.BuildsConnections;
}

void LoadGameData(const std::string& dataRoot, GameData& out) {
    out.playerProperties = PlayerProperties::FromData(LoadConfigFile(dataRoot, "player_properties.json"));
    out.gameStorage.ReadData(LoadConfigFile(dataRoot, "game_storage.json"));
    GameParameters& parameters = out.GameParameters();
    parameters.ReadData(LoadConfigFile(dataRoot, "game_parameters.json"));
    const DataNode buildBalance = LoadConfigFile(dataRoot, "build_balance.json");
    parameters.ReadBalanceData(buildBalance);
    parameters.ReadWorkbenchData(LoadConfigFile(dataRoot, "workbench_balance.json"));
    out.buildsStorage = BuildsStorage::FromData(LoadConfigFile(dataRoot, "builds.json"));
    out.resourcesStorage = ResourcesStorage::FromData(LoadConfigFile(dataRoot, "resources.json"));
    out.Bind(parameters.progress);
    CheckCrossReferences(out, buildBalance);
}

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
