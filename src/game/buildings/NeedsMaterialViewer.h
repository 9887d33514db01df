#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/tween/TweenHandle.h"

namespace eh {

class DependencyContainer;

// The floating sign of a workbench: loaded pieces against capacity, the product's icon and the
// crafting timer.
class NeedsMaterialViewer : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    Node* cameraNode = nullptr;

    // What the sign shows
    std::string countText;
    std::string iconImage;
    bool craftingDelayShown = false;
    std::string craftingDelayText;
    float timerSliderMax = 1.0f;
    float timerSliderValue = 0.0f;

    void Config(int collected, int maxCollec);
    void SetIcon(const std::string& icon) { iconImage = icon; }
    void SetDelayToCrafting(float leftTime, float maxTime);
    void ShowDelayToCraft(bool show) { craftingDelayShown = show; }

    void LateUpdate() override;

private:
    TweenHandle timer_;
    float timerValue_ = 0.0f;
};

// A duration in the "0.0" format.
std::string FormatTenths(float value);

}  // namespace eh
