#pragma once

#include <vector>

#include "engine/storage/DataNode.h"
#include "game/config/GameBaseParameters.h"
#include "game/config/GameParameters.h"
#include "game/config/TimesOfDayPreset.h"
#include "game/core/Enums.h"

namespace eh {

// The designers' configuration: base parameters, gameplay parameters with the balance, per-world
// settings and the lighting of each phase of the day. Created once; not copied.
class GameStorage {
public:
    eh::GameBaseParameters gameBaseParameters;
    eh::GameParameters gameParameters;
    std::vector<WorldSetting> worldSettings;
    std::vector<TimesOfDayPreset> timesOfDayPresets;

    const eh::GameBaseParameters& GameBaseParameters() const { return gameBaseParameters; }
    const eh::GameParameters& GameParameters() const { return gameParameters; }
    eh::GameParameters& GameParameters() { return gameParameters; }

    const WorldSetting* GetWorldSettings(WorldType world) const;
    const TimesOfDayPreset* GetTimesOfDayPreset(TimeOfDay timeOfDay) const;

    // game_storage.json: base parameters, world settings, lighting presets.
    void ReadData(const DataNode& data);
};

}  // namespace eh
