#pragma once

#include <string_view>

#include "game/core/Enums.h"
#include "game/save/SurvivourStorages.h"
#include "game/save/WorldArtifact.h"
#include "game/save/WorldBuilds.h"
#include "game/save/WorldGates.h"
#include "game/save/WorldQuests.h"
#include "game/save/WorldRewardResources.h"
#include "game/save/WorldStands.h"
#include "game/save/WorldTraps.h"
#include "game/save/WorldWorkbenches.h"
#include "game/save/WorldZones.h"

namespace eh {

// Everything saved about one location.
class PlayerWorld {
public:
    static constexpr std::string_view JsonKeyField = "WorldType";
    // A record read without its type is the enumeration's zero value, like any other record's.
    eh::WorldType WorldType = eh::WorldType::Tutorial;
    eh::WorldBuilds WorldBuilds;
    eh::WorldWorkbenches WorldWorkbenches;
    eh::SurvivourStorages SurvivourStorages;
    eh::WorldGates WorldGates;
    eh::WorldTraps WorldTraps;
    eh::WorldArtifact WorldArtifact;
    eh::WorldZones WorldZones;
    eh::WorldQuests WorldQuests;
    eh::WorldRewardResources WorldRewardResources;
    eh::WorldStands WorldStands;

    PlayerWorld() = default;
    explicit PlayerWorld(eh::WorldType worldType) : WorldType(worldType) {}

    template <class F>
    void Fields(F& f) {
        f("WorldType", WorldType);
        f("WorldBuilds", WorldBuilds);
        f("WorldWorkbenches", WorldWorkbenches);
        f("SurvivourStorages", SurvivourStorages);
        f("WorldGates", WorldGates);
        f("WorldTraps", WorldTraps);
        f("WorldArtifact", WorldArtifact);
        f("WorldZones", WorldZones);
        f("WorldQuests", WorldQuests);
        f("WorldRewardResources", WorldRewardResources);
        f("WorldStands", WorldStands);
    }

    // For a new game. Quests, reward piles and stands keep their records.
    void ClearAll();
};

}  // namespace eh
