#pragma once

// Zone: a tile of land that starts locked and opens when its price is paid.
// (Started by the location code with the members it relies on; the zone code fills in the rest.)

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class LocationZones;

class Zone : public Component {
public:
    // Authored
    eh::WorldType WorldType = eh::WorldType::Basic;
    bool UnlockedAfterHub = false;
    bool IsHubZone = false;
    bool IsHubContentZone = false;
    bool RotateBody = false;
    int ZoneIndex = 0;
    eh::ZoneVariant ZoneVariant = eh::ZoneVariant::None;
    std::vector<Zone*> MultiUnlockZones;
    bool DefaultUnlocked = false;
    bool IsLocked = true;
    Zone* PreviusZone = nullptr;
    eh::Anchor dropAnchor = eh::Anchor::Bottom;
    LocationZones* locationZones = nullptr;

    // Run time
    bool IsAvialable = false;
    int ChildBuildCount = 0;

    virtual ~Zone() = default;

    // Loads the saved state of the zone for the location (called by the location's zone loader).
    virtual void AsyncLoadZone(LocationZones& location);
    // Recomputes data that depends on the other zones, once every zone is loaded.
    virtual void UpdateValidateData();
};

}  // namespace eh
