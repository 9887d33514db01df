#pragma once

#include <functional>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of SoundManager, apart from it, so that raising one needs only this header.
struct SoundManagerEvents {
    static inline Event<SoundType> PlaySomeSoundOnce;
    // Plays the sound for as long as the condition holds (polled every 250 ms).
    static inline Event<SoundType, std::function<bool()>> PlaySomeSoundContinuous;
    static inline Event<SoundType> StopSomeSoundNow;
    static inline Event<> StopAllSoundNow;
    static inline Event<> StopAllSoundWithoutMelodyNow;
};

}  // namespace eh
