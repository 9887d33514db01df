#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace eh {

// The sound output on SDL_mixer. Opening never fails the program: without a device (no sound card,
// a driver that will not open) the device is silent, says so once in the log, and every play is a
// no-op. Headless runs use SDL_AUDIODRIVER=dummy. Only one device may be open at a time.
class AudioDevice {
public:
    static std::unique_ptr<AudioDevice> Open(int frequency = 44100);
    // A device that never opens anything (headless runs that want no audio thread at all).
    static std::unique_ptr<AudioDevice> Silent();
    // One silent device for the whole run, for sources made without a real device.
    static AudioDevice& SharedSilent();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }
    int Frequency() const { return frequency_; }
    int OutputChannels() const { return outputChannels_; }
    std::uint16_t Format() const { return format_; }  // SDL audio format of the mix
    int MixingChannels() const { return static_cast<int>(owners_.size()); }

    // Starts a chunk on a free mixing channel (adding channels when all are busy) on behalf of
    // `owner`; returns the channel, or -1 when silent.
    int Play(Mix_Chunk* chunk, bool loop, float volume, const void* owner);
    // Whether `owner` still has `channel` and it is sounding.
    bool IsPlaying(int channel, const void* owner) const;
    void Stop(int channel, const void* owner);
    void SetVolume(int channel, const void* owner, float volume);

private:
    AudioDevice() = default;
    void GrowChannels();

    bool open_ = false;
    bool ownsSubsystem_ = false;
    int frequency_ = 44100;
    int outputChannels_ = 2;
    std::uint16_t format_ = 0;
    std::vector<const void*> owners_;
};

}  // namespace eh
