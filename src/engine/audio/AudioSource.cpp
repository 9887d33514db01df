/*
 * Plays a clip through the shared device, remembering the channel it was given and holding the
 * clip until Stop, which also runs before each new Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace eh {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    device_.SetVolume(channel_, this, volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing_ = clip;
    if (!device_.IsOpen()) {
        silentLoop_ = loop;
        return;
    }
    channel_ = device_.Play(clip->Chunk(), loop, volume_, this);
}

void AudioSource::Stop() {
    // Harmless with channel -1, since the device ignores numbers outside its table.
    device_.Stop(channel_, this);
    channel_ = -1;
    silentLoop_ = false;
    playing_.reset();
}

bool AudioSource::IsPlaying() const {
    return silentLoop_ || device_.IsPlaying(channel_, this);
}

}  // namespace eh
