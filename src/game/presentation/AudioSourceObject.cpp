/*
 * Plays a sound on one audio source and marks the object busy until it is done. A one-shot starts
 * a scene routine that polls the source and calls StopSound once it falls silent; a loop stays
 * busy until someone calls StopSound. The shared alive_ flag and playCount_ tell a waiting routine
 * whether its object and its sound are still current.
 */
#include "game/presentation/AudioSourceObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {

AudioSourceObject::~AudioSourceObject() {
    *alive_ = false;
}

void AudioSourceObject::Awake() {
    if (!audioSource) audioSource = GetNode().GetComponent<AudioSource>();
}

void AudioSourceObject::OnDestroy() {
    *alive_ = false;
}

void AudioSourceObject::PlaySound(const SomeSound& sound, bool loop) {
    if (sound.audioClip.empty() || !audioSource) return;
    audioSource->loop = loop;
    SourceSoundType = sound.soundType;
    IsBusy = true;
    const int pick = Random::Presentation().Range(0, static_cast<int>(sound.audioClip.size()));
    audioSource->clip = sound.audioClip[static_cast<std::size_t>(pick)];
    audioSource->SetVolume(sound.soundVolume);
    if (audioSource->clip) audioSource->Play();
    // Loops are counted too, so the check of an earlier one-shot cannot stop a loop started after
    // it.
    ++playCount_;
    if (!loop) GetScene().StartAsync(ReleaseWhenFinished(this, alive_, playCount_));
}

void AudioSourceObject::StopSound() {
    if (audioSource) {
        audioSource->Stop();
        audioSource->loop = false;
    }
    SourceSoundType = SoundType::None;
    IsBusy = false;
}

// Polls rather than waiting for the clip's length, so a source stopped early is freed as well.
Routine AudioSourceObject::ReleaseWhenFinished(AudioSourceObject* self, std::shared_ptr<bool> alive,
                                               std::uint64_t play) {
    // The flag is tested first because self may be destroyed during a wait; with the default 250
    // ms, a source is freed up to about a quarter second after falling silent.
    while (*alive && self->playCount_ == play && self->audioSource->IsPlaying())
        co_await RealSeconds(static_cast<float>(self->dellayToCheskSoundMs) / 1000.0f);
    // A newer sound on this source has its own check.
    if (*alive && self->playCount_ == play) self->StopSound();
}

}  // namespace eh
