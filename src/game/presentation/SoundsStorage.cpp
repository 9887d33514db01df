/*
 * Finds sounds by type and passes play requests on as static events, so callers need no pointer to
 * the manager.
 */
#include "game/presentation/SoundsStorage.h"

#include "game/presentation/SoundManager.h"

namespace eh {

const SomeSound* SoundsStorage::GetConcreteSound(SoundType soundType) const {
    // The result points into someSounds; adding entries can invalidate it.
    for (const SomeSound& sound : someSounds)
        if (sound.soundType == soundType) return &sound;
    return nullptr;
}

void SoundsStorage::SomeSoundPlay(SoundType soundType) const {
    SoundManager::PlaySomeSoundOnce.Raise(soundType);
}

void SoundsStorage::SomeSoundPlayContinuous(SoundType soundType, std::function<bool()> condition) const {
    SoundManager::PlaySomeSoundContinuous.Raise(soundType, std::move(condition));
}

}  // namespace eh
