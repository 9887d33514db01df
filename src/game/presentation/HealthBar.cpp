/*
 * Animates a unit's health slider and keeps its colours and number in step. SetHealth starts a
 * tween whose steps go through SetSliderValue, which calls OnHealthValueChanged to start the
 * colour and swell tweens. LateUpdate hides the bar in the lobby and tilts it to the camera. The
 * tweens refer to this component and its widgets, so OnDestroy has to stop them.
 */
#include "game/presentation/HealthBar.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eh {

void HealthBar::SetHealth(float health, float maxValue) {
    if (!healthSlider) return;
    // The maximum changes at once while the value glides. The older tween is killed first, or two
    // of them would pull the value in different directions.
    healthSlider->maxValue = maxValue;
    Tweens::Kill(healthSlider);
    Tweens::To([this] { return healthSlider->value; }, [this](float v) { SetSliderValue(v); }, health,
               kChangeDuration)
        .SetEase(Ease::Flash)
        .SetTarget(healthSlider);
}

void HealthBar::ResetHealtBar() {
    if (!healthSlider) return;
    Tweens::Kill(healthSlider);
    healthSlider->maxValue = 0.0f;
    SetSliderValue(0.0f);
}

void HealthBar::SetSliderValue(float value) {
    const float before = healthSlider->value;
    healthSlider->value = value;  // unclamped, as the bar may be reset to a maximum of 0
    // An unchanged value is skipped, except 0: resetting a bar that already stands at 0 must still
    // refresh its number and colours.
    if (value != before || value == 0.0f) OnHealthValueChanged(value);
}

void HealthBar::OnHealthValueChanged(float value) {
    // After a reset the maximum is 0, so 1 stands in and the fraction becomes 0 / 1 = 0 instead of
    // a division by zero. Normally 30 of 120 gives 0.25, halfway between the first two default
    // colours if the gradient blends evenly.
    const float maximum = healthSlider && healthSlider->maxValue > 0.0f ? healthSlider->maxValue : 1.0f;
    const float t = value / maximum;
    if (healthSlider) {
        Tweens::Kill(&healthSlider->fillColor);
        Tweens::Color(healthSlider->fillColor, healthGradient.Evaluate(t), kChangeDuration)
            .SetEase(Ease::Flash);
    }
    if (!healthValueText) return;
    // The cast drops the fraction, so 49.9 reads 49 and a value under 1 already reads 0.
    healthValueText->text = std::to_string(static_cast<int>(value));
    Node* number = &healthValueText->GetNode();
    // A new value can arrive while the last swell still runs. Killing that one lets the number
    // restart from its present scale: 0.2 seconds up to 1.4, then 0.1 back to 1.
    Tweens::Kill(number);
    Tweens::Sequence()
        .Append(Tweens::Scale(number, 1.4f, kChangeDuration))
        .Append(Tweens::Scale(number, 1.0f, 0.1f))
        .SetTarget(number);
    Tweens::Kill(&healthValueText->color);
    textColor_ = healthTextGradient.Evaluate(t);
    Tweens::Color(healthValueText->color, textColor_, kChangeDuration);
}

void HealthBar::LateUpdate() {
    // The lobby is a menu over the hero on its stage: no bars there.
    if (auto* canvas = GetNode().GetComponent<Canvas>()) canvas->SetEnabled(!lobby_.Live());
    FaceCamera();
}

void HealthBar::FaceCamera() {
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) return;
    const glm::vec3 cameraAt = camera->GetNode().Position();
    const glm::vec3 at = GetNode().Position();
    // The sideways difference is left out, so the bar tilts but never turns towards a camera off
    // to one side. A bar at (3, 2, 0) and a camera at (0, 12, -10) give (0, 10, -10), and the bar
    // looks at (3, -8, 10).
    const glm::vec3 towardsCamera(0.0f, cameraAt.y - at.y, cameraAt.z - at.z);
    // With the camera at the same height and depth there is no direction to look in, so the last
    // rotation stays.
    if (glm::dot(towardsCamera, towardsCamera) < 1e-8f) return;
    // A canvas reads the right way round when its forward runs the camera's way, away from it.
    GetNode().LookAt(at - towardsCamera);
}

void HealthBar::OnDestroy() {
    // At shutdown the tween system may be gone already, and then there is nothing to stop.
    if (!Tweens::Instance()) return;
    if (healthSlider) {
        Tweens::Kill(healthSlider);
        Tweens::Kill(&healthSlider->fillColor);
    }
    if (healthValueText) {
        Tweens::Kill(&healthValueText->GetNode());
        Tweens::Kill(&healthValueText->color);
    }
}

ColorGradient HealthBar::DefaultGradient() {
    return ColorGradient{{{0.0f, {0.85f, 0.2f, 0.15f, 1.0f}},
                          {0.5f, {0.95f, 0.8f, 0.2f, 1.0f}},
                          {1.0f, {0.3f, 0.85f, 0.3f, 1.0f}}}};
}

HealthBar* HealthBar::Create(Node& parent) {
    Node* root = parent.CreateChild("HealthBar");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    canvas->size = {160.0f, 40.0f};
    // At 0.01 world units per canvas unit, the 160 by 40 canvas measures 1.6 by 0.4 before any
    // scaling by its parents.
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->facing = CanvasFacing::Node;  // the bar turns itself (FaceCamera)
    auto* bar = root->AddComponent<HealthBar>();
    bar->healthGradient = DefaultGradient();
    bar->healthTextGradient = DefaultGradient();

    Node* sliderNode = root->CreateChild("Slider");
    sliderNode->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, -6.0f}, {150.0f, 16.0f});
    bar->healthSlider = sliderNode->AddComponent<Slider>();
    bar->healthSlider->cornerRadius = 6.0f;
    bar->healthSlider->padding = 2.0f;

    Node* textNode = root->CreateChild("Value");
    textNode->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 14.0f}, {150.0f, 24.0f});
    bar->healthValueText = textNode->AddComponent<Text>();
    bar->healthValueText->fontSize = 22.0f;
    bar->healthValueText->richText = false;
    return bar;
}

}  // namespace eh
