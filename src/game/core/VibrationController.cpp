/*
 * Passes a vibration request on to the device services unless CanVibration is off.
 */
#include "game/core/VibrationController.h"

#include "engine/device/DeviceServices.h"

namespace eh {

void VibrationController::Vibrate(int milliseconds) {
    if (!CanVibration) return;
    DeviceServices::Current().Vibrate(milliseconds);
}

}  // namespace eh
