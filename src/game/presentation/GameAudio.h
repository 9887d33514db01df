#pragma once

#include <memory>

namespace eh {

class AudioDevice;
class Node;
class Scene;
class SoundManager;
class SoundsStorage;
struct SharedAssets;

// The game's sound, in one piece for the start-up: the output device (silent when it will not open,
// or when asked for: headless runs), the synthesized catalogue and the sound manager playing it.
// Create it after the scene and let it go before the scene: it removes its manager first, so that
// no audio source outlives the device.
class GameAudio {
public:
    GameAudio(Scene& scene, bool openDevice, Node* parent = nullptr);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    SoundsStorage* Sounds() const { return sounds_.get(); }
    SoundManager* Manager() const { return manager_; }
    AudioDevice& Device() const { return *device_; }

    // The player's music and sound switches, as the save store hands them over.
    static void ApplySwitches(bool musicOn, bool soundOn);

private:
    Scene& scene_;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<SoundsStorage> sounds_;
    SoundManager* manager_ = nullptr;
    Node* node_ = nullptr;
    int destroyListener_ = 0;
};

}  // namespace eh
