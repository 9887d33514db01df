#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

class AudioClip;

// One sound of the game: its type, volume and the clips it picks from at random.
struct SomeSound {
    SoundType soundType = SoundType::None;
    float soundVolume = 1.0f;
    std::vector<std::shared_ptr<const AudioClip>> audioClip;
};

// The catalogue of the game's sounds.
class SoundsStorage {
public:
    std::vector<SomeSound> someSounds;

    // The first entry of that type, or nullptr.
    const SomeSound* GetConcreteSound(SoundType soundType) const;

    void SomeSoundPlay(SoundType soundType) const;
    void SomeSoundPlayContinuous(SoundType soundType, std::function<bool()> condition) const;
};

}  // namespace eh
