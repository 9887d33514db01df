/*
 * Opens the sound output and shares its mixing channels among owners. Open always returns a
 * device, which stays silent if a step fails. Play records which owner got a channel, and
 * IsPlaying, Stop and SetVolume act only if that owner still has it, because the mixer hands a
 * finished channel to the next sound.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "engine/device/Log.h"

namespace eh {

namespace {

constexpr int kInitialChannels = 16;

#if defined(__linux__)
// ALSA prints its own lines to stderr while SDL probes for a device ("ALSA lib confmisc.c: cannot find
// card '0'" and a dozen more on a machine without sound). SDL's own error says it in one line, so
// the library's printer is replaced by a silent one before SDL loads it (the same library instance
// SDL then opens). Without libasound there is nothing to quiet.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    // The static initializer runs once, however many devices are opened.
    static const bool done = [] {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
        if (!library) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
        if (set) set(IgnoreAlsaError);
        return true;  // kept loaded: SDL uses the same instance
    }();
    (void)done;
}
#else
void QuietAlsa() {}
#endif

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.7 gives 89.6 + 0.5, cut to 90.
// Values outside the range are clamped.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Silent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice& AudioDevice::SharedSilent() {
    static AudioDevice silent;
    return silent;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(int frequency) {
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->frequency_ = frequency;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio off: ") + SDL_GetError());
        return device;
    }
    // Set before the mixer is opened, so that the destructor shuts the subsystem down even if that
    // next step fails.
    device->ownsSubsystem_ = true;
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio off, the game plays silently: no sound device could be opened (") +
                     Mix_GetError() + ")");
        return device;
    }
    int actualFrequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may not give exactly what was asked for. Clips are converted to the values read
    // here, so they have to be the actual ones.
    Mix_QuerySpec(&actualFrequency, &format, &channels);
    device->open_ = true;
    device->frequency_ = actualFrequency;
    device->outputChannels_ = channels;
    device->format_ = format;
    device->owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), nullptr);
    return device;
}

// Undoes Open in reverse: channels stop, the mixer closes, then the SDL subsystem goes. Each part
// runs only if it was reached.
AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Doubles the channels, 16 to 32 for example. The owner table takes the size the mixer really
// granted, so each channel has an entry.
void AudioDevice::GrowChannels() {
    const int wanted = std::max(kInitialChannels, static_cast<int>(owners_.size()) * 2);
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(wanted)), nullptr);
}

int AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume, const void* owner) {
    if (!open_ || !chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // All channels were busy: grow once and try again. A second failure gives -1.
    if (channel < 0) {
        GrowChannels();
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return -1;
    Mix_Volume(channel, MixVolume(volume));
    owners_[static_cast<std::size_t>(channel)] = owner;
    return channel;
}

bool AudioDevice::IsPlaying(int channel, const void* owner) const {
    if (!open_ || channel < 0 || channel >= static_cast<int>(owners_.size())) return false;
    return owners_[static_cast<std::size_t>(channel)] == owner && Mix_Playing(channel) != 0;
}

void AudioDevice::Stop(int channel, const void* owner) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(owners_.size())) return;
    // A source may hold the number of a channel that has since passed to another; without this
    // test it would cut off that sound.
    if (owners_[static_cast<std::size_t>(channel)] != owner) return;
    Mix_HaltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = nullptr;
}

void AudioDevice::SetVolume(int channel, const void* owner, float volume) {
    if (!open_ || channel < 0 || channel >= static_cast<int>(owners_.size())) return;
    if (owners_[static_cast<std::size_t>(channel)] == owner) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace eh
