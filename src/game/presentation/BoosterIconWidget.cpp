/*
 * Builds a round icon with a one-character label and repaints it for a given booster type. Make
 * creates the widgets once and returns plain pointers to them; Show then changes colour and text
 * in place, so it must not be called on an icon that Make did not fill.
 */
#include "game/presentation/BoosterIconWidget.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterBodies.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

// One character a player reads at a glance: blood, attack, gathering.
const char* SignOf(BoosterType type) {
    switch (type) {
        case BoosterType::Health:
            return "血";
        case BoosterType::Damage:
            return "攻";
        case BoosterType::Mining:
            return "采";
        case BoosterType::None:
            break;
    }
    return "";
}

}  // namespace

BoosterIconWidget BoosterIconWidget::Make(Node& parent, const char* name, float size) {
    BoosterIconWidget icon;
    icon.node = MakeWidget(parent, name, {0.0f, 0.5f}, {0.0f, 0.0f}, {size, size});
    icon.disc = AddPanelImage(*icon.node, Colors::White, 0.0f);
    icon.disc->shape = ImageShape::Circle;
    icon.disc->raycastTarget = false;
    // The sign is sized from the disc: an icon of 66 gets text of about 38.
    icon.sign = AddLabel(*MakeStretchedWidget(*icon.node, "Sign"), size * 0.58f);
    return icon;
}

void BoosterIconWidget::Show(const BoosterStorage* store, BoosterType type) {
    disc->color = BoosterColourIn(store, type);
    SetText(*sign, SignOf(type));
}

}  // namespace eh
