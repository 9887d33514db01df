/*
 * Builds and fills one row of a stat list: icon tile, name and value. Rows are made hidden and
 * free; Config marks a row busy, fills it and shows it, and Release makes it free and hides it
 * again. The owner reuses rows by looking at IsBusy. Names and tile marks come from a table here,
 * with the property's own icon and type name as the fallback.
 */
#include "game/ui/PlayerPropertyView.h"

#include <cstdio>

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PlayerProperties.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
// The distance from one row to the next; the row itself is 8 units less, which leaves a gap.
constexpr float kRowHeight = 96.0f;

// Both strings are plain pointers to literals, so the table can be constexpr and a row may keep
// using them without owning them.
struct PropertyLabel {
    PlayerPropertyType type;
    const char* name;
    const char* glyph;
    Color color;
};

// How the lobby names each property, with the one-character mark on its tile.
constexpr PropertyLabel kLabels[] = {
    {PlayerPropertyType::Health, "生命", "血", {0.85f, 0.25f, 0.25f, 1.0f}},
    {PlayerPropertyType::Attack, "攻击", "攻", {0.9f, 0.5f, 0.2f, 1.0f}},
    {PlayerPropertyType::MineSpeed, "采集间隔", "采", {0.45f, 0.7f, 0.3f, 1.0f}},
    {PlayerPropertyType::CraftingSpeed, "制作间隔", "制", {0.5f, 0.55f, 0.8f, 1.0f}},
    {PlayerPropertyType::CapacitySize, "背包容量", "包", {0.65f, 0.45f, 0.3f, 1.0f}},
    {PlayerPropertyType::CraftedStorageSize, "仓库容量", "仓", {0.55f, 0.5f, 0.45f, 1.0f}},
    {PlayerPropertyType::HealthPerTime, "回复量", "回", {0.9f, 0.4f, 0.55f, 1.0f}},
    {PlayerPropertyType::HealthRegenerationSpeed, "回复间隔", "愈", {0.9f, 0.45f, 0.6f, 1.0f}},
    {PlayerPropertyType::AttackSpeed, "攻击间隔", "速", {0.9f, 0.6f, 0.25f, 1.0f}},
    {PlayerPropertyType::Mine, "采集量", "矿", {0.5f, 0.55f, 0.6f, 1.0f}},
    {PlayerPropertyType::SurvivorBackpackSize, "幸存者背包", "民", {0.45f, 0.6f, 0.7f, 1.0f}},
    {PlayerPropertyType::WallsHealth, "城墙生命", "墙", {0.6f, 0.5f, 0.4f, 1.0f}},
    {PlayerPropertyType::TowerAttack, "箭塔攻击", "塔", {0.7f, 0.4f, 0.35f, 1.0f}},
    {PlayerPropertyType::NearAttackSpeed, "近战间隔", "近", {0.85f, 0.35f, 0.3f, 1.0f}},
};

// Returns null for a type that has no entry in the table, which Config takes as the sign to use
// its fallbacks.
const PropertyLabel* LabelOf(PlayerPropertyType type) {
    for (const PropertyLabel& label : kLabels)
        if (label.type == type) return &label;
    return nullptr;
}
}  // namespace

// The index sets the row's place for good: row 0 sits at y = -48, row 1 at -144, row 2 at -240.
// Two rows with the same index would overlap.
PlayerPropertyView* PlayerPropertyView::Create(Node& parent, int index) {
    Node* row =
        MakeWidget(parent, "PlayerPropertyView" + std::to_string(index), {0.5f, 1.0f},
                   {0.0f, -kRowHeight * (static_cast<float>(index) + 0.5f)}, {720.0f, kRowHeight - 8.0f});
    // The background is only decoration, so it is kept from being a target for pointer hits.
    AddPanelImage(*row, Color(1.0f, 1.0f, 1.0f, 0.08f), 24.0f)->raycastTarget = false;
    auto* view = row->AddComponent<PlayerPropertyView>();
    view->propertyIcon = ResourceIconWidget::Make(*row, "Icon", 72.0f);
    PlaceWidget(*view->propertyIcon.node, {0.0f, 0.5f}, {20.0f, 0.0f}, {72.0f, 72.0f});
    Node* name = MakeWidget(*row, "Name", {0.0f, 0.5f}, {120.0f, 0.0f}, {400.0f, kRowHeight});
    view->propertyNameText = AddLabel(*name, 44.0f, Color(0.85f, 0.88f, 0.95f, 1.0f), TextAlign::Left);
    Node* value = MakeWidget(*row, "Value", {1.0f, 0.5f}, {-30.0f, 0.0f}, {200.0f, kRowHeight});
    view->propertyValueText = AddLabel(*value, 52.0f, Color(1.0f, 0.9f, 0.55f, 1.0f), TextAlign::Right);
    row->SetActive(false);
    return view;
}

// Durations keep one decimal and other values are rounded to whole numbers: 0.34 as a time gives
// "0.3s", 12.6 otherwise gives "13". snprintf cuts text longer than 31 characters rather than
// overrunning the buffer.
std::string PlayerPropertyView::FormatValue(float value, bool isTime) {
    char text[32];
    if (isTime)
        std::snprintf(text, sizeof text, "%.1fs", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

void PlayerPropertyView::Config(const ResourcesStorage* catalogue, const PlayerProperty& property,
                                float value) {
    // Claims the row, so that the next search for a free one passes over it.
    IsBusy = true;
    const PropertyLabel* label = LabelOf(property.PlayerPropertyType);
    if (label) {
        // A table entry wins over the property's own icon; the catalogue is used only for types
        // without one.
        propertyIcon.Apply(ResourceIconLook{label->color, label->glyph});
    } else {
        propertyIcon.ShowIcon(catalogue, property.Icon);
    }
    const std::string name = label ? label->name : std::string(ToString(property.PlayerPropertyType));
    if (propertyNameText) SetText(*propertyNameText, name);
    if (propertyValueText) SetText(*propertyValueText, FormatValue(value, property.IsTime));
    GetNode().SetActive(true);
}

// The old texts and icon stay on the hidden row until the next Config replaces them.
void PlayerPropertyView::Release() {
    IsBusy = false;
    GetNode().SetActive(false);
}

}  // namespace eh
