/*
 * Plays sounds on a pool of audio sources, driven by static events that are subscribed while the
 * component is enabled. A request passes the player's switch, is looked up in the catalogue and
 * takes a free source, and the pool grows when none is free. Continuous sounds loop under a
 * routine that polls their condition. The routines share a flag with the manager, which tells them
 * when it is gone.
 */
#include "game/presentation/SoundManager.h"

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/presentation/AudioSourceObject.h"
#include "game/presentation/SoundsStorage.h"

namespace eh {

namespace {

void LogProblem(std::string_view what) {
    Log::Warning("Problem with SoundManager - " + std::string(what));
}

}  // namespace

// A null device is replaced by the shared silent one, so device_ can be dereferenced when sources
// are created.
SoundManager::SoundManager(AudioDevice* device, const SoundsStorage* soundStorage)
    : soundStorageSO(soundStorage), device_(device ? device : &AudioDevice::SharedSilent()) {}

// Running routines hold their own reference to the flag, so they can still read it after the
// manager is destroyed.
SoundManager::~SoundManager() {
    *alive_ = false;
}

// The melody follows the music switch; every other type follows the sound switch.
bool SoundManager::Allowed(SoundType soundType) {
    return soundType == SoundType::MainMelody ? CanPlayMusic : CanPlaySounds;
}

void SoundManager::Awake() {
    // The parent must be settled before the first source is created, because CreateSource adds
    // children to it.
    if (!audioParent) audioParent = &GetNode();
    for (int i = 0; i < deffaultAudioSourcesCount; ++i)
        CreateSource();
}

void SoundManager::OnEnable() {
    // The events are static and outlive the manager, so each subscription is keyed by this object
    // and OnDisable removes it by the same key. A new event needs a line in both methods.
    PlaySomeSoundOnce.Add(this, [this](SoundType t) { PlaySoundOnce(t); });
    PlaySomeSoundContinuous.Add(
        this, [this](SoundType t, std::function<bool()> c) { PlaySoundContinuous(t, std::move(c)); });
    StopSomeSoundNow.Add(this, [this](SoundType t) { StopSomeSound(t); });
    StopAllSoundNow.Add(this, [this] { StopAllSound(); });
    StopAllSoundWithoutMelodyNow.Add(this, [this] { StopAllSoundNotMusic(); });
}

void SoundManager::OnDisable() {
    PlaySomeSoundOnce.Remove(this);
    PlaySomeSoundContinuous.Remove(this);
    StopSomeSoundNow.Remove(this);
    StopAllSoundNow.Remove(this);
    StopAllSoundWithoutMelodyNow.Remove(this);
}

// Clearing the flag here ends the routines at their next check, even if the object itself is
// deleted later.
void SoundManager::OnDestroy() {
    *alive_ = false;
}

AudioSourceObject* SoundManager::CreateSource() {
    Node* node = audioParent->CreateChild("AudioSource");
    auto* source = node->AddComponent<AudioSource>(*device_);
    auto* object = node->AddComponent<AudioSourceObject>();
    object->audioSource = source;
    // The delay is handed over at creation, so it has to be set before Awake to reach the initial
    // pool.
    object->dellayToCheskSoundMs = dellayToCheskSoundMs;
    audioSourceObjects.push_back(object);
    return object;
}

AudioSourceObject* SoundManager::GetFreeSource() {
    // With the default ten sources all busy, an eleventh is created and stays in the pool for
    // reuse.
    for (AudioSourceObject* source : audioSourceObjects)
        if (!source->IsBusy) return source;
    return CreateSource();
}

void SoundManager::PlaySoundOnce(SoundType soundType) {
    // The switch is checked before the lookup, so a muted sound that is missing logs no warning.
    if (!Allowed(soundType)) return;
    const SomeSound* sound = soundStorageSO ? soundStorageSO->GetConcreteSound(soundType) : nullptr;
    if (!sound) {
        LogProblem("no sound " + std::string(ToString(soundType)));
        return;
    }
    GetFreeSource()->PlaySound(*sound, false);
}

void SoundManager::PlaySoundContinuous(SoundType soundType, std::function<bool()> condition) {
    // When the first source carrying this type is busy, the request ends here and its condition is
    // dropped.
    for (AudioSourceObject* source : audioSourceObjects) {
        if (source->SourceSoundType != soundType) continue;
        if (source->IsBusy) return;  // already playing
        break;
    }
    if (!Allowed(soundType)) return;
    const SomeSound* sound = soundStorageSO ? soundStorageSO->GetConcreteSound(soundType) : nullptr;
    if (!sound) {
        LogProblem("no sound " + std::string(ToString(soundType)));
        return;
    }
    AudioSourceObject* source = GetFreeSource();
    source->PlaySound(*sound, true);
    if (!source->IsBusy) return;  // nothing to play
    GetScene().StartAsync(KeepPlaying(this, alive_, source, soundType, std::move(condition)));
}

// Ends when the request ends (condition false, or the switch turned off) or when someone else
// stopped the sound; only then is the source released, and only if it still plays this sound.
Routine SoundManager::KeepPlaying(SoundManager* self, std::shared_ptr<bool> alive, AudioSourceObject* source,
                                  SoundType soundType, std::function<bool()> condition) {
    // The flag is tested first because the other checks touch objects that may be gone with the
    // manager. The condition is asked before the first wait, so one that is already false stops
    // the sound at once; an empty condition sets no limit. With the default 250 ms the checks come
    // 0.25 s apart, so a sound can outlast its condition by about that long.
    while (*alive && source->SourceSoundType == soundType && (!condition || condition()) &&
           Allowed(soundType))
        co_await RealSeconds(static_cast<float>(self->dellayToCheskSoundMs) / 1000.0f);
    if (*alive && source->SourceSoundType == soundType) source->StopSound();
}

void SoundManager::StopSomeSound(SoundType soundType) {
    for (AudioSourceObject* source : audioSourceObjects)
        if (source->SourceSoundType == soundType) source->StopSound();
}

void SoundManager::StopAllSound() {
    for (AudioSourceObject* source : audioSourceObjects)
        source->StopSound();
}

// Continuous effects are stopped as well; only sources marked with the melody are spared.
void SoundManager::StopAllSoundNotMusic() {
    for (AudioSourceObject* source : audioSourceObjects)
        if (source->SourceSoundType != SoundType::MainMelody) source->StopSound();
}

}  // namespace eh
