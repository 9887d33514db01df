#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/BuildUpgradeResources.h"
#include "game/core/Enums.h"

namespace eh {

// The game's analytics vocabulary. Each event is an ordered map of keys and values written as one
// line to the log; no analytics service is contacted.
class Metrica {
public:
    using EventMap = std::vector<std::pair<std::string, std::string>>;

    static inline bool Debug = true;

    static void BuildCreate(std::string_view buildName, int buildNumber, int buildsCount,
                            int buildsGlobalCount, CreateType createType);
    static void BuildUpgrade(UpgradeCategory upgradeCategory, std::string_view upgradeName,
                             UpgradeType upgradeType, const BuildUpgradeResources& prices, int level);
    static void UnlockIsland(std::string_view locationName, int locationIndex);
    // The hero left a bridge toward another island.
    static void ChangeIsland(std::string_view locationName, int locationIndex);
    // "level_finish": the end of a night is the level "spider_attack" numbered by the day.
    static void EndLevelEvent(std::string_view levelName, int levelNumber, int time);

    static void DebugMetrics(std::string_view title, const EventMap& map);
    // The line DebugMetrics writes.
    static std::string FormatLine(std::string_view title, const EventMap& map);
    static std::string Lower(std::string_view text);
};

}  // namespace eh
