#include "game/presentation/HitPointObject.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eh {

namespace {

constexpr glm::vec2 kCanvasSize{360.0f, 96.0f};
constexpr float kIconSize = 60.0f;
constexpr float kPopEnd = 0.12f;     // fraction of the display time spent swelling
constexpr float kSettleEnd = 0.25f;  // ... and settling back to full size
constexpr float kFadeStart = 0.6f;

float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float PopScale(float t) {
    if (t < kPopEnd) return 0.6f + (1.25f - 0.6f) * (t / kPopEnd);
    if (t < kSettleEnd) return 1.25f - 0.25f * ((t - kPopEnd) / (kSettleEnd - kPopEnd));
    return 1.0f;
}

float FadeAlpha(float t) {
    return t < kFadeStart ? 1.0f : std::max(0.0f, 1.0f - (t - kFadeStart) / (1.0f - kFadeStart));
}

}  // namespace

std::string HitPointObject::AmountText(int amount) {
    return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

void HitPointObject::SetColor(const glm::vec4& value) {
    color = value;
    ApplyToWidgets();
}

void HitPointObject::Play(int amount, const std::string& iconName) {
    Play(AmountText(amount), iconName);
}

void HitPointObject::Play(const std::string& value, const std::string& iconName) {
    text = value;
    icon = iconName;
    showIcon = !iconName.empty();
    if (canvasContainer) canvasContainer->SetLocalEulerAngles(glm::vec3(45.0f, 180.0f, 0.0f));
    isBusy = true;
    age_ = 0.0f;
    Animate(0.0f);
}

void HitPointObject::Update() {
    if (!isBusy) return;
    age_ += Time::unscaledDeltaTime;
    if (age_ >= displayTime) {
        isBusy = false;
        GetNode().SetActive(false);
        return;
    }
    Animate(age_ / displayTime);
}

void HitPointObject::Animate(float t) {
    const float rise = riseHeight * EaseOutCubic(t);
    worldPosition = GetNode().Position() + glm::vec3(0.0f, rise, 0.0f);
    scale = PopScale(t);
    alpha = FadeAlpha(t);
    if (canvasContainer) {
        canvasContainer->SetLocalPosition(glm::vec3(0.0f, rise, 0.0f));
        canvasContainer->SetLocalScale(glm::vec3(scale));
    }
    ApplyToWidgets();
}

void HitPointObject::ApplyToWidgets() {
    const glm::vec4 shown(glm::vec3(color), color.a * alpha);
    if (textMesh) {
        textMesh->text = text;
        textMesh->color = shown;
        // With an icon the text moves over to make room for it on the left.
        if (auto* rect = textMesh->GetNode().GetComponent<RectTransform>())
            rect->anchoredPosition.x = showIcon ? kIconSize * 0.5f : 0.0f;
    }
    if (iconHit) {
        iconHit->GetNode().SetActive(showIcon);
        iconHit->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    }
}

HitPointObject* HitPointObject::Create(Node& parent) {
    Node* root = parent.CreateChild("HitPoint");
    auto* hitPoint = root->AddComponent<HitPointObject>();

    Node* canvasNode = root->CreateChild("Canvas");
    auto* canvas = canvasNode->AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    canvas->size = kCanvasSize;
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->facing = CanvasFacing::Billboard;  // readable from wherever the camera looks
    hitPoint->canvasContainer = canvasNode;

    Node* textNode = canvasNode->CreateChild("Text");
    textNode->AddComponent<RectTransform>()->Stretch();
    hitPoint->textMesh = textNode->AddComponent<Text>();
    hitPoint->textMesh->fontSize = 64.0f;
    hitPoint->textMesh->richText = false;

    Node* iconNode = canvasNode->CreateChild("Icon");
    iconNode->AddComponent<RectTransform>()->Place(glm::vec2(0.0f, 0.5f), glm::vec2(kIconSize, 0.0f),
                                                   glm::vec2(kIconSize));
    hitPoint->iconHit = iconNode->AddComponent<Image>();
    hitPoint->iconHit->shape = ImageShape::Circle;
    iconNode->SetActive(false);

    root->SetActive(false);
    return hitPoint;
}

}  // namespace eh
