/*
 * Formats game events as coloured lines for the log. Each event method builds an ordered list of
 * key and value texts, with names lower-cased, and passes it to DebugMetrics, which writes the
 * result of FormatLine when Debug is on.
 */
#include "game/ads/Metrica.h"

#include <cctype>

#include "engine/device/Log.h"

namespace eh {

std::string Metrica::Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for bytes outside ASCII.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Metrica::FormatLine(std::string_view title, const EventMap& map) {
    std::string line = "[<color=gray>" + std::string(title) + "</color>]: ";
    // Pairs appear in the order they were added, and a repeated key is written again. Each pair
    // ends in "; ", the last one included, and an empty map leaves only the title.
    for (const auto& [key, value] : map)
        line += "[<color=yellow>" + key + "</color>]: <color=red>" + value + "</color>; ";
    return line;
}

void Metrica::DebugMetrics(std::string_view title, const EventMap& map) {
    // The switch is tested here alone, so the event methods still build their maps when it is off.
    if (!Debug) return;
    Log::Info(FormatLine(title, map));
}

void Metrica::BuildCreate(std::string_view buildName, int buildNumber, int buildsCount, int buildsGlobalCount,
                          CreateType createType) {
    DebugMetrics("structure_create", {{"structure_name", Lower(buildName)},
                                      {"structure_number", std::to_string(buildNumber)},
                                      {"structure_count", std::to_string(buildsCount)},
                                      {"structure_count_global", std::to_string(buildsGlobalCount)},
                                      {"create_type", Lower(ToString(createType))}});
}

void Metrica::BuildUpgrade(UpgradeCategory upgradeCategory, std::string_view upgradeName,
                           UpgradeType upgradeType, const BuildUpgradeResources& prices, int level) {
    EventMap map{{"upgrade_category", Lower(ToString(upgradeCategory))},
                 {"upgrade_name", Lower(upgradeName)},
                 {"upgrade_type", Lower(ToString(upgradeType))},
                 {"upgrade_level", std::to_string(level)}};
    // The price keys follow the four fixed ones, one per item: a resource named Wood with a count
    // of 5 would add "value_wood" with "5". An empty price list adds nothing.
    for (const auto& item : prices.inventoryItems)
        map.emplace_back("value_" + Lower(ToString(item.ResourceType)), std::to_string(item.Count));
    DebugMetrics("structure_upgrade", map);
}

void Metrica::UnlockIsland(std::string_view locationName, int locationIndex) {
    DebugMetrics("unlock_island", {{"unlock_location_name", Lower(locationName)},
                                   {"unlock_location_level", std::to_string(locationIndex)}});
}

void Metrica::ChangeIsland(std::string_view locationName, int locationIndex) {
    DebugMetrics("change_island", {{"changeto_location_name", Lower(locationName)},
                                   {"changeto_location_level", std::to_string(locationIndex)}});
}

// Only the name is normalised, so "Spider_Attack" and "spider_attack" log as the same level; the
// number and time are written as given.
void Metrica::EndLevelEvent(std::string_view levelName, int levelNumber, int time) {
    DebugMetrics("level_finish", {{"level_name", Lower(levelName)},
                                  {"level_number", std::to_string(levelNumber)},
                                  {"time", std::to_string(time)}});
}

}  // namespace eh
