#pragma once

#include <nlohmann/json.hpp>

namespace eh {

class PlayerStorage;
class ILocationNavigation;
class DependencyContainer;
class Scene;

// The progress sections of a run's report, read from the player record: building levels by type,
// unlocked zone indices, each workbench's loaded and crafted counts, and the day.
void AddProgressToReport(const PlayerStorage& storage, nlohmann::ordered_json& report);
// The clock's section "night": the day number, the running period, the seconds left in it and the
// switches to Night seen in this run.
void AddNightToReport(const PlayerStorage& storage, int nightsSeen, nlohmann::ordered_json& report);

// The "camp" section: the equipment level (the armory's), the tool level (the equipment
// building's) and the fireplace's level in the Basic world, and the heals the current location's
// fireplaces gave with the health they restored.
void AddCampToReport(const PlayerStorage& storage, const DependencyContainer& registry,
                     nlohmann::ordered_json& report);

// The "navigation" section: whether the current location's mesh is built, its tiles and the
// milliseconds its tiles took to build (in all, and the longest one).
void AddNavigationToReport(const ILocationNavigation& navigation, nlohmann::ordered_json& report);

// The "walls" section: the main gates' level, each fence section's health and broken state, and the
// repairs the player paid for (at a repair sign or the repair point). Nothing without main gates.
void AddWallsToReport(const DependencyContainer& registry, nlohmann::ordered_json& report);
// The "defence" section: each trap's level, health and whether it is destroyed, and the monsters
// killed by each source (a hit that brought a monster to 0 health): hero, survivor, tower (the
// towers' guns), gun (the main building's) and trap.
void AddDefenceToReport(Scene& scene, nlohmann::ordered_json& report);

}  // namespace eh
