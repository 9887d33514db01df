#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class Scene;

// The "boxes" section of a run's report: every artifact box of the scene by name, with its kind,
// save key, state, whether it is open, whether its condition holds, the zones it hides and those
// of them shown now.
void AddBoxesToReport(Scene& scene, nlohmann::ordered_json& report);

}  // namespace eh
