#pragma once

#include <functional>

#include "game/core/Enums.h"

namespace eh {

class LocationZones;

// The calls the save store makes into the scene while it loads a world. Start-up wires them to
// the camera, the sound manager, the hero and the analytics; an unset hook is skipped. The world
// and its loading steps default to the registry's location controller and the location itself.
struct PlayerStorageHooks {
    std::function<void(WorldType, std::function<void(LocationZones*)>)> generateWorld;
    std::function<void(LocationZones*, std::function<void()>)> loadZones;
    std::function<void(LocationZones*, std::function<void()>)> loadBuilds;
    // ChangeCameraAction(camera, blend, onDone)
    std::function<void(CameraType, float, std::function<void()>)> changeCamera;
    std::function<void(bool)> setMainCameraEnabled;
    std::function<void(bool musicOn, bool soundOn)> applySoundSwitches;
    // ChangePlayerPointAction(location's PlayerSpawnPoint, false)
    std::function<void(LocationZones*)> placePlayerAtSpawn;
    // The analytics rating event.
    std::function<void(RateUsReason, int rate)> reportRate;
};

}  // namespace eh
