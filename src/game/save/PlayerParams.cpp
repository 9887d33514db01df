/*
 * Builds the hero's parameters from a data node. Unknown keys are refused first, then the fields
 * are copied, and last the speeds are checked, because the move speed is computed from two fields
 * that must both have been read.
 */
#include "game/save/PlayerParams.h"

#include "engine/storage/DataNode.h"

namespace eh {

PlayerParams PlayerParams::FromData(const DataNode& data) {
    data.OnlyKeys({"BaseSpeed", "SpeedMultiplier", "AnimationSpeedMultiplier", "CameraBaseOffset",
                   "CameraMultiplierOffset", "BaseFog", "FogMultiplier", "BasePlayerScale",
                   "MultiplierPlayerScale", "BaseTriggerScale", "MultiplierTriggerScale",
                   "BasePlayerProgress", "MultiplierPlayerProgress"});
    PlayerParams p;
    p.BaseSpeed = data["BaseSpeed"].Float();
    p.SpeedMultiplier = data["SpeedMultiplier"].Float();
    p.AnimationSpeedMultiplier = data["AnimationSpeedMultiplier"].Float();
    p.CameraBaseOffset = data["CameraBaseOffset"].Vec3();
    p.CameraMultiplierOffset = data["CameraMultiplierOffset"].Vec3();
    p.BaseFog = data["BaseFog"].Float();
    p.FogMultiplier = data["FogMultiplier"].Float();
    p.BasePlayerScale = data["BasePlayerScale"].Float();
    p.MultiplierPlayerScale = data["MultiplierPlayerScale"].Float();
    p.BaseTriggerScale = data["BaseTriggerScale"].Float();
    p.MultiplierTriggerScale = data["MultiplierTriggerScale"].Float();
    p.BasePlayerProgress = data["BasePlayerProgress"].Float();
    p.MultiplierPlayerProgress = data["MultiplierPlayerProgress"].Float();
    // Animation blends are divided by the base speed, so it must be above 0 as well as the speed.
    if (!(p.BaseSpeed > 0.0f))
        data["BaseSpeed"].Fail("must be above 0, found " + data["BaseSpeed"].Raw().dump());
    // BaseSpeed is known to be positive by now, so a bad result can be blamed on the multiplier.
    // Base 5 with multiplier -0.5 gives 2.5 and passes; with -1 it gives 0 and fails.
    if (!(p.MoveSpeed() > 0.0f))
        data["SpeedMultiplier"].Fail("must be above -1 for the hero to move, found " +
                                     data["SpeedMultiplier"].Raw().dump());
    return p;
}

}  // namespace eh
