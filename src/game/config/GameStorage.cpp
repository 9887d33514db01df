/*
 * Fills the base parameters, world settings and lighting presets from one data node and looks
 * entries up by world or time of day. ReadData reads each list in full before checking its
 * coverage, because the check goes through the same lookup that callers use later. Both lookups
 * scan from the front, so the first of two entries with the same key wins.
 */
#include "game/config/GameStorage.h"

#include "game/config/ConfigReaders.h"

namespace eh {

const WorldSetting* GameStorage::GetWorldSettings(WorldType world) const {
    for (const auto& setting : worldSettings)
        if (setting.World == world) return &setting;
    return nullptr;
}

const TimesOfDayPreset* GameStorage::GetTimesOfDayPreset(TimeOfDay timeOfDay) const {
    for (const auto& preset : timesOfDayPresets)
        if (preset.TimeOfDay == timeOfDay) return &preset;
    return nullptr;
}

void GameStorage::ReadData(const DataNode& data) {
    data.OnlyKeys({"gameBaseParameters", "worldSettings", "timesOfDayPresets"});
    gameBaseParameters = eh::GameBaseParameters::FromData(data["gameBaseParameters"]);

    const DataNode worlds = data["worldSettings"];
    // A second read replaces the old entries; pointers returned earlier by GetWorldSettings are
    // invalid from here on.
    worldSettings.clear();
    for (const DataNode& item : worlds.Items()) {
        item.OnlyKeys({"World", "TutorialArrowColor"});
        WorldSetting setting;
        setting.World = item["World"].Enum<WorldType>();
        // Without this key the setting keeps the colour a new WorldSetting starts with.
        if (auto color = item.Find("TutorialArrowColor")) setting.TutorialArrowColor = color->Color();
        worldSettings.push_back(setting);
    }
    RequireEntryForEvery<WorldType>(worlds,
                                    [&](WorldType world) { return GetWorldSettings(world) != nullptr; });

    const DataNode presets = data["timesOfDayPresets"];
    timesOfDayPresets.clear();
    for (const DataNode& item : presets.Items())
        timesOfDayPresets.push_back(TimesOfDayPreset::FromData(item));
    RequireEntryForEvery<TimeOfDay>(presets,
                                    [&](TimeOfDay phase) { return GetTimesOfDayPreset(phase) != nullptr; });
}

}  // namespace eh
