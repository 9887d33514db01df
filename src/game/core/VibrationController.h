#pragma once

namespace eh {

// Asks the device to vibrate, when the player allows it.
class VibrationController {
public:
    static inline bool CanVibration = false;
    static void Vibrate(int milliseconds);
};

}  // namespace eh
