#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class DependencyContainer;

// The "survivors" section of a run's report: per main storage of the current location (by its
// building type) its level, what its stacks hold, and each of its survivors with its state and what
// it has mined, unloaded, lost at a full stack and carries now.
void AddSurvivorsToReport(const DependencyContainer& registry, nlohmann::ordered_json& report);

}  // namespace eh
