#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class DependencyContainer;
class PlayerStorage;

// The "quests" section of a run's report: each quest of the current location with its kind,
// whether its task is done and its key taken, and what has been delivered to a resource quest;
// and the keys the hero holds now.
void AddQuestsToReport(const DependencyContainer& registry, const PlayerStorage& storage,
                       nlohmann::ordered_json& report);

}  // namespace eh
