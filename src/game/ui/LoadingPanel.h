#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;

// The loading screen (panel Promo): shows the version and the progress of the start-up load, and
// drives the load itself.
class LoadingPanel : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    std::string builVersionPrefixString = "ver.";
    int fontSize = 36;

    // What the panel shows; the screen layer draws it.
    std::string versionText;
    std::string progressText;
    float barValue = 0.0f;
    float barMaxValue = 1.0f;
    bool containerShown = false;
    bool progressFinished = false;

    void OnEnable() override;
    void OnDisable() override;

    // The panel switcher calls this when the loading panel is shown.
    void Show();

    static std::string ProgressText(int fontSize, const char* label, int loaded, int total);

private:
    void OnGameStart();
    void SetBar(float value);
    Routine ProgressRoutine();
    Routine LoadRoutine();

    RoutineHandle barTween_;
};

}  // namespace eh
