#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "game/core/Enums.h"

namespace eh {

class AudioSource;
struct SomeSound;

// One pooled audio source of the sound manager: what it plays and whether it is taken.
class AudioSourceObject : public Component {
public:
    int dellayToCheskSoundMs = 250;
    AudioSource* audioSource = nullptr;  // on the same node
    SoundType SourceSoundType = SoundType::None;
    bool IsBusy = false;

    ~AudioSourceObject() override;
    void Awake() override;
    void OnDestroy() override;

    // Plays one of the sound's clips, picked at random; a one-shot frees the source when it ends.
    void PlaySound(const SomeSound& sound, bool loop);
    void StopSound();

private:
    static Routine ReleaseWhenFinished(AudioSourceObject* self, std::shared_ptr<bool> alive,
                                       std::uint64_t play);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the cancellation token
    std::uint64_t playCount_ = 0;
};

}  // namespace eh
