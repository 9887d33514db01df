#pragma once

#include <glm/glm.hpp>

#include "game/buildings/Build.h"

namespace eh {

class Workbench;

// The building that hosts a workbench: its level sets the workbench's capacities and crafting time.
class WorkbenchBuild : public Build {
public:
    Workbench* workbench = nullptr;
    float needsMaterialPanelOffsetY = 1.0f;
    Node* pointerTransform = nullptr;
    glm::vec3 statusBarPositionBuild{0.0f};
    glm::vec3 statusBarPositionUpgrade{0.0f};
    Node* clickArea = nullptr;

    void UpdateStatusBar() override;
    void LateUpdate() override;

protected:
    void BodyUpgraded() override;

private:
    void ShowMarker();
    void PlacePanel();
    void SetCapacities();
    void FillRewardBoxes();
};

}  // namespace eh
