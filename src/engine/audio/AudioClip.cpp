/*
 * Makes playable sounds from samples computed in memory. Create clamps the samples and, if the
 * device is open, Convert turns them into the device's format and wraps the bytes in a mixer
 * chunk, which the destructor frees.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/device/Log.h"

namespace eh {

std::shared_ptr<AudioClip> AudioClip::Create(const AudioDevice& device, std::string name,
                                             std::vector<float> samples, int sampleRate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    // Keeps the rate positive, as Length divides by it.
    clip->sampleRate_ = sampleRate > 0 ? sampleRate : 44100;
    for (float& s : clip->samples_)
        s = std::clamp(s, -1.0f, 1.0f);
    // A failed conversion is only logged. The clip is still returned, with a null chunk that
    // AudioDevice::Play answers with -1.
    if (device.IsOpen() && !clip->samples_.empty() && !clip->Convert(device))
        Log::Warning("Sound " + clip->name_ + " could not be converted: " + SDL_GetError());
    return clip;
}

AudioClip::~AudioClip() {
    // Freeing the chunk halts any channel still playing it, before its samples go.
    if (chunk_) Mix_FreeChunk(chunk_);
}

bool AudioClip::Convert(const AudioDevice& device) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sampleRate_, device.Format(),
                          static_cast<Uint8>(device.OutputChannels()), device.Frequency()) < 0)
        return false;
    const std::size_t inputBytes = samples_.size() * sizeof(float);
    cvt.len = static_cast<int>(inputBytes);
    // SDL converts in place and may need len_mult times the input size on the way: 100 samples are
    // 400 bytes, and with a factor of 4 the buffer takes 1600.
    std::vector<std::uint8_t> buffer(inputBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), samples_.data(), inputBytes);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const std::size_t outputBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inputBytes;
    buffer.resize(outputBytes);
    // The chunk points into these bytes without copying them, so they move to their final place
    // first and must not be resized afterwards.
    converted_ = std::move(buffer);
    chunk_ = Mix_QuickLoad_RAW(converted_.data(), static_cast<Uint32>(converted_.size()));
    return chunk_ != nullptr;
}

float AudioClip::Length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

}  // namespace eh
