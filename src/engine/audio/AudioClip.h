#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eh {

class AudioDevice;

// A sound made in code. It keeps the mono samples it was made from and, when the device is open,
// the same sound converted to the device's format with the chunk that plays it; the converted
// samples live exactly as long as the chunk.
class AudioClip {
public:
    // `samples` are mono floats in -1..1 at `sampleRate`.
    static std::shared_ptr<AudioClip> Create(const AudioDevice& device, std::string name,
                                             std::vector<float> samples, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    float Length() const;  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip() = default;
    bool Convert(const AudioDevice& device);

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = 44100;
    std::vector<std::uint8_t> converted_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eh
