#pragma once

#include <string>

#include "game/config/BalanceProgress.h"
#include "game/config/BuildsStorage.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/config/PlayerProperties.h"
#include "game/config/ResourcesStorage.h"
#include "game/config/StorePage.h"

namespace eh {

// Every catalogue and balance record of data/config, created once at start-up. The records point
// at one another, so the aggregate stays where it was created (no copies, no moves).
class GameData {
public:
    eh::PlayerProperties playerProperties;  // player_properties.json
    eh::GameStorage gameStorage;            // game_storage.json, game_parameters.json,
                                            // build_balance.json, workbench_balance.json
    eh::BuildsStorage buildsStorage;        // builds.json
    eh::ResourcesStorage resourcesStorage;  // resources.json
    eh::EnemiesStorage enemiesStorage;      // enemies.json
    eh::StorePage storePage;                // store_page.json

    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    eh::GameParameters& GameParameters() { return gameStorage.gameParameters; }
    const eh::GameParameters& GameParameters() const { return gameStorage.gameParameters; }
    const eh::BuildBalances& BuildBalances() const { return gameStorage.gameParameters.BuildBalances; }

    // Hands the player's progress (player level, building levels) to every record that reads it.
    void Bind(const IBalanceProgress* progress);
};

// Loads and validates <dataRoot>/config/*.json into `out` (dataRoot is the data folder, EH_DATA_DIR
// in builds). Throws DataError naming the file, the JSON path and the fault; `out` is then
// incomplete and must not be used.
void LoadGameData(const std::string& dataRoot, GameData& out);

// Loads everything and prints "data OK", or the error; returns the process exit code.
int CheckData(const std::string& dataRoot);

}  // namespace eh
