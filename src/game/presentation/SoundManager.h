#pragma once

// SoundManager: plays the game's sounds and music on a pool of audio sources, honouring the
// player's music and sound switches. Others reach it only through its static events.

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "game/core/Enums.h"
#include "game/core/SoundManagerEvents.h"

namespace eh {

class AudioDevice;
class AudioSourceObject;
class Node;
class SoundsStorage;

class SoundManager : public Component, public SoundManagerEvents {
public:
    // The player's switches (set from the player's settings when the save is read).
    static inline bool CanPlayMusic = true;
    static inline bool CanPlaySounds = true;

    // Without a device the manager plays on a silent one (headless runs, tests of other parts).
    explicit SoundManager(AudioDevice* device = nullptr, const SoundsStorage* soundStorage = nullptr);
    ~SoundManager() override;

    const SoundsStorage* soundStorageSO = nullptr;
    Node* audioParent = nullptr;  // parent of the pooled sources (this node when unset)
    int deffaultAudioSourcesCount = 10;
    int dellayToCheskSoundMs = 250;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlaySoundOnce(SoundType soundType);
    void PlaySoundContinuous(SoundType soundType, std::function<bool()> condition);
    void StopSomeSound(SoundType soundType);
    void StopAllSound();
    void StopAllSoundNotMusic();

    static bool Allowed(SoundType soundType);
    const std::vector<AudioSourceObject*>& Sources() const { return audioSourceObjects; }

private:
    AudioSourceObject* CreateSource();
    AudioSourceObject* GetFreeSource();
    static Routine KeepPlaying(SoundManager* self, std::shared_ptr<bool> alive, AudioSourceObject* source,
                               SoundType soundType, std::function<bool()> condition);

    AudioDevice* device_;
    std::vector<AudioSourceObject*> audioSourceObjects;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the cancellation token
};

}  // namespace eh
