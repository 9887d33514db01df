/*
 * Starts the game's event sequence and saves the player at the points where progress could be
 * lost: focus or pause changes, quitting, disabling and destruction. The frame of a successful
 * quit save is remembered so that teardown does not repeat it.
 */
#include "game/boot/GameManager.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/VibrationController.h"
#include "game/presentation/SoundManager.h"
#include "game/save/PlayerStorage.h"

namespace eh {

// Each handler added here is removed under the same key in OnDisable.
void GameManager::OnEnable() {
    if (dependencyContainerSO) dependencyContainerSO->InGame = false;
    LevelFinishAction.Add(this, [this](LevelResult r) { OnLevelFinish(r); });
    PlayerLoadedAction.Add(this, [this] { OnPlayerLoaded(); });
    if (Tweens* tweens = Tweens::Instance()) tweens->SetCapacity(2500, 100);
    Time::targetFrameRate = targetFrameRate;
}

void GameManager::Start() {
    if (boosterStorageSO) boosterStorageSO->BoostIsActive = false;
    GameStartAction.Raise();
}

void GameManager::OnDisable() {
    LevelFinishAction.Remove(this);
    PlayerLoadedAction.Remove(this);
    if (!SavedAtQuitThisFrame()) Save();
}

void GameManager::OnDestroy() {
    if (!SavedAtQuitThisFrame()) Save();
}

// Quitting saves once; the teardown that follows it in the same frame (disable, destroy) would only
// write the same record again. A quit announced twice saves once too.
void GameManager::OnApplicationQuit() {
    if (SavedAtQuitThisFrame()) return;
    // Only a successful save is remembered; after a failed one, OnDisable and OnDestroy try again.
    if (Save()) quitSaveFrame_ = Time::frameCount;
}

bool GameManager::SavedAtQuitThisFrame() const {
    // After a quit save in frame 900, a disable in frame 900 skips saving, but one in 901 saves. A
    // negative value means no quit save.
    return quitSaveFrame_ >= 0 && quitSaveFrame_ == Time::frameCount;
}
void GameManager::OnApplicationFocus(bool) {
    Save();
}
void GameManager::OnApplicationPause(bool) {
    Save();
}

// Returns false when there is no storage.
bool GameManager::Save() {
    return playerStorageSO && playerStorageSO->SavePlayer();
}

void GameManager::OnPlayerLoaded() {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
}

void GameManager::OnLevelFinish(LevelResult) {
    VibrationController::Vibrate(30);
    if (dependencyContainerSO) dependencyContainerSO->InGame = false;
}

}  // namespace eh
