/*
 * Runs the start-up load and turns its progress into the text and bar values of the panel. The
 * game start event raises a request for the promo panel, which this component also listens to;
 * Show then resets the state and starts two routines. One loads the player, while the other waits
 * for the player data, then for the world, and follows its zone and build counts to the end. The
 * two meet only through the shared storage objects.
 */
#include "game/ui/LoadingPanel.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/UtcClock.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UIController.h"
#include "game/world/LocationZones.h"

namespace eh {

void LoadingPanel::OnEnable() {
    if (dependencyContainerSO) {
        dependencyContainerSO->InGame = false;
        dependencyContainerSO->MainCamera = Camera::Main(GetScene());
    }
    GameManagerEvents::GameStartAction.Add(this, [this] { OnGameStart(); });
    UIController::ShowUIPanelAloneAction.Add(this, [this](UIPanelType type) {
        if (type == UIPanelType::Promo) Show();
    });
}

void LoadingPanel::OnDisable() {
    GameManagerEvents::GameStartAction.Remove(this);
    UIController::ShowUIPanelAloneAction.Remove(this);
}

void LoadingPanel::OnGameStart() {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Promo);
}

void LoadingPanel::Show() {
    versionText = builVersionPrefixString + DeviceServices::Current().ApplicationVersion();
    containerShown = true;
    // Cleared before the routines start: the progress routine waits for this data to appear, and
    // data left from an earlier load would let it pass at once.
    if (playerStorageSO) playerStorageSO->concretePlayerData = {};
    progressText = "加载中...";
    barValue = 0.0f;
    progressFinished = false;
    if (dependencyContainerSO) dependencyContainerSO->InGame = false;
    StartRoutine(ProgressRoutine());
    StartRoutine(LoadRoutine());
}

std::string LoadingPanel::ProgressText(int size, const char* label, int loaded, int total) {
    // The label is set smaller than the numbers, with the fraction cut off: size 36 gives 28.8, so
    // 28.
    const int small = static_cast<int>(static_cast<float>(size) / 1.25f);
    return "<size=" + std::to_string(small) + ">" + label + "</size>" + std::to_string(loaded) + "/" +
           std::to_string(total);
}

void LoadingPanel::SetBar(float value) {
    if (!Tweens::Instance()) {
        barValue = value;
        return;
    }
    // The running tween is stopped first, so that two never write the bar at once.
    Tweens::Kill(&barValue);
    Tweens::To(barValue, value, 0.1f).SetEase(Ease::Flash);
}

Routine LoadingPanel::ProgressRoutine() {
    if (dependencyContainerSO) dependencyContainerSO->StartLoadingGameSeconds.value = UtcClock::NowFileTime();
    co_await Seconds(0.1f);
    progressText = "加载角色...";
    co_await Until(
        [this] { return playerStorageSO && static_cast<bool>(playerStorageSO->concretePlayerData); });
    progressText = "生成地图...";
    co_await Until([this] { return dependencyContainerSO && dependencyContainerSO->CurrencyWorld; });

    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    const int zoneCount = static_cast<int>(location->zones.size());
    const int buildCount = static_cast<int>(location->Builds.size());
    // The bar counts zones first and then builds on top: with 12 zones and 30 builds the maximum
    // is 42, and 5 builds after the last zone put it at 17. Both totals are read once, before the
    // loop.
    barMaxValue = static_cast<float>(zoneCount + buildCount);
    while (location->LoadedZones < zoneCount || location->LoadedBuilds < buildCount) {
        if (location->LoadedZones < zoneCount) {
            SetBar(static_cast<float>(location->LoadedZones));
            progressText = ProgressText(fontSize, "进度: ", location->LoadedZones, zoneCount);
        } else {
            SetBar(static_cast<float>(location->LoadedZones + location->LoadedBuilds));
            progressText = ProgressText(fontSize, "Builds: ", location->LoadedBuilds, buildCount);
        }
        co_await Seconds(0.01f);
    }
    // The last tween may still be on its way to a lower value; left running, it would overwrite
    // the full bar.
    Tweens::Kill(&barValue);
    barValue = barMaxValue;
    progressFinished = true;
}

Routine LoadingPanel::LoadRoutine() {
    co_await Seconds(0.1f);
    if (playerStorageSO) playerStorageSO->LoadPlayer();
}

}  // namespace eh
