/*
 * Draws one backpack entry and plays the marker for resources gained or spent. InventoryList calls
 * Config or Hide on every frame, so both avoid work that would change nothing. The marker rests at
 * scale zero between uses, and its tweens run apart from the count.
 */
#include "game/ui/InventoryItemView.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ui/UiWidgets.h"

namespace eh {

// With the default format, 12 gives "<size=40>x</size>12". Only the first {0} is replaced; a
// format without one comes back unchanged.
std::string InventoryItemView::FormatCount(int count) const {
    std::string text = countFormat;
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

void InventoryItemView::Config(const InventoryItem& item) {
    // The label is rewritten only when the count differs from the last one shown; the initial -1
    // makes the first real count go through.
    if (item.Count != currencyCount) {
        currencyCount = item.Count;
        if (countText) SetText(*countText, FormatCount(item.Count));
    }
    iconImage.Apply(LookOf(resourcesStorageSO, ResourceType));
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void InventoryItemView::Hide() {
    if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

bool InventoryItemView::Shown() const {
    return GetNode().ActiveSelf();
}

void InventoryItemView::CreateMovementMarker(float entryHeight) {
    movementResourceContainer = MakeWidget(GetNode(), "Movement", {1.0f, 0.5f}, {entryHeight * 1.1f, 0.0f},
                                           {entryHeight * 1.4f, entryHeight});
    movementResourceText =
        AddLabel(*movementResourceContainer, 48.0f, Color(1.0f, 0.92f, 0.5f, 1.0f), TextAlign::Left);
    movementResourceContainer->SetLocalScale(glm::vec3(0.0f));
}

// A negative number brings its own sign: 5 gives "+5", -3 gives "-3" and 0 gives "+0".
std::string InventoryItemView::MovementText(int count) {
    return (count >= 0 ? "+" : "") + std::to_string(count);
}

void InventoryItemView::ShowResourceMovement(int count) {
    if (!movementResourceContainer || !movementResourceText) return;
    Tweens::Kill(movementResourceContainer);
    Tweens::Kill(&movementResourceText->color);
    movementResourceContainer->SetLocalScale(glm::vec3(0.0f));
    SetText(*movementResourceText, MovementText(count));
    // The previous fade may have left the text transparent, so its alpha is restored before the
    // marker grows.
    movementResourceText->color.a = 1.0f;
    if (!Tweens::Instance()) return;
    Tweens::Sequence()
        .Append(Tweens::Scale(movementResourceContainer, 1.0f, 0.3f))
        .Append(Tweens::Fade(movementResourceText->color, 0.0f, 0.5f))
        .Append(Tweens::Scale(movementResourceContainer, 0.0f, 0.0f))
        .SetTarget(movementResourceContainer);
}

}  // namespace eh
