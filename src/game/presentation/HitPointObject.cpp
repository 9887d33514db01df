/*
 * Shows one floating number or text on a small world canvas that rises, swells briefly and fades.
 * Create builds the hidden node tree, and Play stores what to show and restarts the clock. Update
 * then turns elapsed real time into a fraction of displayTime, which Animate converts to height,
 * scale and alpha before ApplyToWidgets copies the fields to the widgets. Play does not activate
 * the node, so the caller has to, because Create leaves it inactive and Update deactivates it at
 * the end.
 */
#include "game/presentation/HitPointObject.h"

#include <algorithm>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/RewardIcons.h"
#include "game/ui/ResourceIcons.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr glm::vec2 kCanvasSize{360.0f, 96.0f};
constexpr float kIconSize = 60.0f;
constexpr float kIconGap = 10.0f;
// Where a text that has an icon starts, from the canvas's left edge: just left of its middle.
constexpr float kTextBesideIcon = kCanvasSize.x * 0.5f - 20.0f;
constexpr float kPopEnd = 0.12f;     // fraction of the display time spent swelling
constexpr float kSettleEnd = 0.25f;  // ... and settling back to full size
constexpr float kFadeStart = 0.6f;

// Rises fast and slows toward the end: at t = 0.5 it gives 1 - 0.125 = 0.875, so a riseHeight of
// 1.2 is already at 1.05.
float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

float PopScale(float t) {
    if (t < kPopEnd) return 0.6f + (1.25f - 0.6f) * (t / kPopEnd);
    if (t < kSettleEnd) return 1.25f - 0.25f * ((t - kPopEnd) / (kSettleEnd - kPopEnd));
    return 1.0f;
}

// Opaque up to 0.6, then linear: t = 0.8 gives 0.5. The max keeps alpha from going negative past t
// = 1.
float FadeAlpha(float t) {
    return t < kFadeStart ? 1.0f : std::max(0.0f, 1.0f - (t - kFadeStart) / (1.0f - kFadeStart));
}

}  // namespace

std::string HitPointObject::AmountText(int amount) {
    // std::to_string already writes the minus sign, so gains alone need a prefix.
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
    // Without an icon the old colour and glyph stay stored; ApplyToWidgets hides the tile instead.
    if (showIcon) {
        const ResourceIconLook look = LookOfRewardIcon(catalogue, properties, iconName);
        iconColor = look.color;
        if (iconGlyph) SetText(*iconGlyph, look.glyph);
    }
    if (canvasContainer) canvasContainer->SetLocalEulerAngles(glm::vec3(45.0f, 180.0f, 0.0f));
    isBusy = true;
    age_ = 0.0f;
    // Writes the starting pose at once, so a reused object does not keep the faded, risen look of
    // its last run until the next Update.
    Animate(0.0f);
}

void HitPointObject::Update() {
    if (!isBusy) return;
    age_ += Time::unscaledDeltaTime;
    // Tested before Animate, so t stays below 1 and a displayTime of zero ends here without
    // reaching the division.
    if (age_ >= displayTime) {
        isBusy = false;
        GetNode().SetActive(false);
        return;
    }
    Animate(age_ / displayTime);
}

void HitPointObject::Animate(float t) {
    const float rise = riseHeight * EaseOutCubic(t);
    // The node stays where it was placed; the canvas child alone moves, and worldPosition repeats
    // its height for other drawing layers.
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
        // With an icon the two read as one line from the middle: the tile, then the text.
        textMesh->alignment = showIcon ? TextAlign::Left : TextAlign::Center;
        if (auto* rect = textMesh->GetNode().GetComponent<RectTransform>())
            rect->anchoredPosition.x = showIcon ? kTextBesideIcon : 0.0f;
    }
    if (iconHit) {
        iconHit->GetNode().SetActive(showIcon);
        iconHit->color = glm::vec4(glm::vec3(iconColor), iconColor.a * alpha);
    }
    // The glyph keeps its own colour and takes just the fade.
    if (iconGlyph) iconGlyph->color.a = alpha;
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

    // The same tile the panels and the backpack show for the resource.
    ResourceIconWidget icon = ResourceIconWidget::Make(*canvasNode, "Icon", kIconSize);
    // 160 - 10 - 60 = 90: one gap and one tile to the left of where the text starts.
    icon.node->GetComponent<RectTransform>()->anchoredPosition.x = kTextBesideIcon - kIconGap - kIconSize;
    hitPoint->iconHit = icon.tile;
    hitPoint->iconGlyph = icon.glyph;
    icon.node->SetActive(false);

    root->SetActive(false);
    return hitPoint;
}

}  // namespace eh
