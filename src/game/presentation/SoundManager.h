#pragma once

// SoundManager: plays the game's sounds and music on request.
// (Started with the request events others raise; the sound code fills in the rest.)

#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

class SoundManager : public Component {
public:
    static inline Event<SoundType> PlaySomeSoundOnce;
    // Plays the sound for as long as the condition holds (polled every 250 ms).
    static inline Event<SoundType, std::function<bool()>> PlaySomeSoundContinuous;
    static inline Event<SoundType> StopSomeSoundNow;
    static inline Event<> StopAllSoundNow;
    static inline Event<> StopAllSoundWithoutMelodyNow;
};

}  // namespace eh
