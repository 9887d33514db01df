#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class PlayerStorage;

// The "panels" section: the screen panels showing now (by UIPanelType), the settings switches of
// the player record, the attacks skipped through the offer and the state of the rating prompt.
void AddPanelsToReport(const PlayerStorage& storage, nlohmann::ordered_json& report);

}  // namespace eh
