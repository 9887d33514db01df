#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class DependencyContainer;
class PlayerStorage;

// The "tutorial" section: whether it is complete, the current target and the completed ones (by
// their node names), the necessary targets left, whether the record says the reward was paid and how
// often this run paid it, and the seconds of play (from `startTime`, game time) it was finished at.
void AddTutorialToReport(const DependencyContainer& registry, const PlayerStorage& storage, double startTime,
                         nlohmann::ordered_json& report);

}  // namespace eh
