/*
 * Fills one reusable row with a property's current value and its increase. A row starts hidden and
 * free; Config claims and shows it, and Reserve releases and hides it, so IsBusy and the node's
 * active state change together. The owner sets playerStorageSO before Config if the catalogue is
 * to be used.
 */
#include "game/ui/RewardBarItem.h"

#include <cstdio>

#include "engine/runtime/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerProperties.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

RewardBarItem* RewardBarItem::Create(Node& parent, float width, float height) {
    Node* node = MakeWidget(parent, "RewardBarItem", {0.5f, 1.0f}, {0.0f, 0.0f}, {width, height});
    auto* row = node->AddComponent<RewardBarItem>();
    row->propertyImage = ResourceIconWidget::Make(*node, "Icon", height - 6.0f);
    // The two texts share what the square icon area leaves: a row 400 wide and 50 high gives each
    // 175.
    const float textWidth = (width - height) * 0.5f;
    row->currencyValueText =
        AddLabel(*MakeWidget(*node, "Value", {0.0f, 0.5f}, {height + 4.0f, 0.0f}, {textWidth, height}),
                 height * 0.62f, Colors::White, TextAlign::Left);
    row->nextValueText =
        AddLabel(*MakeWidget(*node, "Next", {1.0f, 0.5f}, {-4.0f, 0.0f}, {textWidth, height}), height * 0.62f,
                 Color(0.45f, 0.9f, 0.4f, 1.0f), TextAlign::Right);
    node->SetActive(false);
    return row;
}

std::string RewardBarItem::FormatValue(float value, bool isTime) {
    char text[32];
    std::snprintf(text, sizeof text, isTime ? "%.2fs" : "%.1f", static_cast<double>(value));
    return text;
}

std::string RewardBarItem::FormatIncrease(float value, bool isTime) {
    // The parentheses matter: + binds tighter than ?:, so without them a duration would come out
    // as an empty string.
    return (isTime ? "" : "+") + FormatValue(value, isTime);
}

void RewardBarItem::Config(const BuildRewardProperty& property) {
    IsBusy = true;
    GetNode().SetActive(true);
    const PlayerProperties* catalogue = playerStorageSO ? playerStorageSO->PlayerProperties : nullptr;
    const PlayerProperty* shown =
        catalogue ? catalogue->GetPlayerProperty(property.PlayerPropertyType) : nullptr;
    propertyIcon = shown ? shown->Icon : std::string();
    // The catalogue's IsTime takes precedence; the flag in the property itself counts only when no
    // catalogue entry is found.
    const bool isTime = shown ? shown->IsTime : property.IsTime;
    if (currencyValueText) SetText(*currencyValueText, FormatValue(property.CurrencyValue, isTime));
    if (nextValueText) SetText(*nextValueText, FormatIncrease(property.NextValue, isTime));
}

void RewardBarItem::Reserve() {
    IsBusy = false;
    GetNode().SetActive(false);
}

}  // namespace eh
