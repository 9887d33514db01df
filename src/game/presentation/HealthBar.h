#pragma once

// HealthBar: a slider over a unit with its health as a number; the fill and the number take their
// colours from gradients by the fraction of health left, and the number swells a moment when it
// changes. It tilts to face the camera without turning sideways.

#include "engine/runtime/Component.h"
#include "game/contracts/IHealthBar.h"
#include "game/presentation/ColorGradient.h"
#include "game/presentation/LobbyCameraWatch.h"

namespace eh {

class DependencyContainer;
class Slider;
class Text;

class HealthBar : public Component, public IHealthBar {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    ColorGradient healthGradient;      // fill colour by fraction
    ColorGradient healthTextGradient;  // number colour by fraction
    Text* healthValueText = nullptr;
    Slider* healthSlider = nullptr;  // its fill colour is the bar's fill

    static constexpr float kChangeDuration = 0.2f;

    // Animates the bar to `health` out of `maxValue`.
    void SetHealth(float health, float maxValue) override;
    void ResetHealtBar() override;
    Node* BarNode() override { return node(); }
    // The slider's value-changed listener: runs for every value the bar passes through.
    void OnHealthValueChanged(float value);

    void LateUpdate() override;
    void OnDestroy() override;

    // Red to yellow to green, for bars without authored gradients.
    static ColorGradient DefaultGradient();
    // A bar with its slider and number as children of `parent`, on a world canvas.
    static HealthBar* Create(Node& parent);

private:
    void SetSliderValue(float value);
    void FaceCamera();

    glm::vec4 textColor_{1.0f};  // the running colour animation's target
    LobbyCameraWatch lobby_;
};

}  // namespace eh
