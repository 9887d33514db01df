#pragma once

#include <memory>

#include "engine/runtime/Component.h"

namespace eh {

class AudioClip;
class AudioDevice;

// Plays one clip at a time on a mixing channel of the device. Stops when disabled or destroyed.
// On a silent device nothing sounds: a one-shot counts as finished at once, a loop as playing until
// stopped.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioDevice& device) : device_(device) {}
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    AudioDevice& device_;
    float volume_ = 1.0f;
    int channel_ = -1;
    bool silentLoop_ = false;
    std::shared_ptr<const AudioClip> playing_;  // keeps the sounding clip alive
};

}  // namespace eh
