#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/PanelReloadLocationEvents.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class DependencyContainer;
class LocationsStorage;
class Node;
class PlayerStorage;
class Slider;
class Text;
struct SharedAssets;

// The loading screen of a world switch (panel ReloadLocation): the new world's name and the share
// of its zones, then of its buildings, that have loaded.
class PanelReloadLocation : public Component, public IInterfacePanel, public PanelReloadLocationEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    LocationsStorage* locationsStorageSO = nullptr;
    eh::UIPanelType uiPanelType = eh::UIPanelType::Main;  // the scene gives it ReloadLocation
    Node* panelContainer = nullptr;
    Text* loadingText = nullptr;
    Text* worldNameText = nullptr;
    Slider* loadingSlider = nullptr;
    std::string basicText = "Generation world...";
    std::string basicLocationText = "Loading...";
    std::string formatLoadedZone = "Location: {0}%";
    std::string formatLoadedBuild = "Builds: {0}%";

    static PanelReloadLocation* Create(Node& parent, const SharedAssets& assets);
    // loaded / total as a whole percentage, truncated.
    static int Percent(int loaded, int total);

    eh::UIPanelType UIPanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;
    bool ProgressRunning() const { return running_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartLoadLocation();
    void SetSlider(float value);
    Routine ProgressRoutine();

    RoutineHandle progress_;
    bool running_ = false;
};

}  // namespace eh
