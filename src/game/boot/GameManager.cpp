#include "game/boot/GameManager.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/VibrationController.h"
#include "game/presentation/SoundManager.h"
#include "game/save/PlayerStorage.h"

namespace eh {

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
    Save();
}

void GameManager::OnDestroy() {
    Save();
}
void GameManager::OnApplicationQuit() {
    Save();
}
void GameManager::OnApplicationFocus(bool) {
    Save();
}
void GameManager::OnApplicationPause(bool) {
    Save();
}

void GameManager::Save() {
    if (playerStorageSO) playerStorageSO->SavePlayer();
}

void GameManager::OnPlayerLoaded() {
    SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
}

void GameManager::OnLevelFinish(LevelResult) {
    VibrationController::Vibrate(30);
    if (dependencyContainerSO) dependencyContainerSO->InGame = false;
}

}  // namespace eh
