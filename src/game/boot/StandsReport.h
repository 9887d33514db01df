#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class Scene;

// The "stands" section of a run's report: per stand of the current world (by node name) its record's
// index, the fire artifacts placed and its artifact points, whether it is full (open) and whether its
// weapon has been taken.
void AddStandsToReport(Scene& scene, nlohmann::ordered_json& report);
// The "piles" section: per reward pile (by node name) its id, what it gives and whether it was taken.
void AddPilesToReport(Scene& scene, nlohmann::ordered_json& report);

}  // namespace eh
