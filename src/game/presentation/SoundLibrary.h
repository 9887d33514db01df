#pragma once

#include <memory>

namespace eh {

class AudioDevice;
class SoundsStorage;

// The game's sounds, synthesized at start-up (there are no sound files): short, distinct one-shots
// for clicks, gathering, hits and building, a horn for the night attack and a gentle looping melody.
// On a silent device every sound is a one-sample placeholder (nothing would be heard anyway).
std::unique_ptr<SoundsStorage> CreateGameSounds(const AudioDevice& device);

}  // namespace eh
