#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class PlayerStorage;

// The "worlds" section of a run's report: for every world the player record holds (each portal
// trip keeps the world left as it was), its open zones and its buildings' levels.
void AddWorldsToReport(const PlayerStorage& storage, nlohmann::ordered_json& report);

}  // namespace eh
