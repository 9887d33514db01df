/*
 * Maps resources to the names, characters and colours they are drawn with, and builds the tile
 * widget that shows them. A lookup by type or by icon name ends in one helper that combines the
 * catalogue's colour with the fixed character for the type. ShowIcon puts a cache on top of the
 * name lookup, and Apply writes the result into the tile and its label.
 */
#include "game/ui/ResourceIcons.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ResourcesStorage.h"
#include "game/ui/UiWidgets.h"

namespace eh {

const char* ResourceDisplayName(ResourceType type) {
    switch (type) {
        case ResourceType::Wood:
            return "木头";
        case ResourceType::Rock:
            return "石头";
        case ResourceType::Balk:
            return "木板";
        case ResourceType::Metal:
            return "金属";
        case ResourceType::Ore:
            return "矿石";
        case ResourceType::Brick:
            return "砖块";
        case ResourceType::SpiderVenom:
            return "毒液";
        case ResourceType::Trash:
            return "废料";
        case ResourceType::Mushroom:
            return "蘑菇";
        case ResourceType::Crystal:
            return "水晶";
        case ResourceType::Cocoon:
            return "蛛茧";
        case ResourceType::Coin:
            return "金币";
        case ResourceType::Key:
            return "钥匙";
        case ResourceType::FireArtifact:
            return "火焰神器";
        // None leaves the switch and reaches the "?" below, as does a value that has no case. A
        // new resource type needs a case both here and in ResourceGlyph to be told apart.
        case ResourceType::None:
            break;
    }
    return "?";
}

const char* ResourceGlyph(ResourceType type) {
    // One character a resource's tile is told apart by, not always the first of its name: wood and
    // balks both begin with 木, metal and coins with 金.
    switch (type) {
        case ResourceType::Wood:
            return "木";
        case ResourceType::Rock:
            return "石";
        case ResourceType::Balk:
            return "板";
        case ResourceType::Metal:
            // This character does not occur in the display name 金属 at all; it is used because 金
            // belongs to coins.
            return "铁";
        case ResourceType::Ore:
            return "矿";
        case ResourceType::Brick:
            return "砖";
        case ResourceType::SpiderVenom:
            return "毒";
        case ResourceType::Trash:
            return "废";
        case ResourceType::Mushroom:
            return "菇";
        case ResourceType::Crystal:
            return "晶";
        case ResourceType::Cocoon:
            return "茧";
        case ResourceType::Coin:
            return "金";
        case ResourceType::Key:
            return "钥";
        case ResourceType::FireArtifact:
            return "火";
        case ResourceType::None:
            break;
    }
    return "?";
}

namespace {

// Without a resource the look keeps its default light grey but still gets the character of the
// type, so Wood with no catalogue entry is 木 on grey.
ResourceIconLook LookOfResource(const Resource* resource, ResourceType type) {
    ResourceIconLook look;
    if (resource) look.color = resource->Color;
    look.glyph = ResourceGlyph(type);
    return look;
}

}  // namespace

ResourceIconLook LookOf(const ResourcesStorage* catalogue, ResourceType type) {
    return LookOfResource(catalogue ? catalogue->Resources.GetResource(type) : nullptr, type);
}

// Walks the list from the start and takes the first resource whose icon name matches, so with
// duplicate names the earlier entry wins. A null catalogue or an unknown name gives "?" on the
// default grey.
ResourceIconLook LookOfIcon(const ResourcesStorage* catalogue, const std::string& icon) {
    if (catalogue)
        for (const Resource& resource : catalogue->Resources.ResourcesList())
            if (resource.Icon == icon) return LookOfResource(&resource, resource.ResourceType);
    return LookOfResource(nullptr, ResourceType::None);
}

ResourceIconWidget ResourceIconWidget::Make(Node& parent, const std::string& name, float size) {
    ResourceIconWidget widget;
    widget.node = MakeWidget(parent, name, {0.0f, 0.5f}, {0.0f, 0.0f}, {size, size});
    // Corner and character sizes are fractions of the tile's side, so the proportions hold at
    // different sizes: a side of 100 gives 22 for the corner and 62 for the character.
    widget.tile = AddPanelImage(*widget.node, Colors::White, size * 0.22f);
    // The tile is decoration, so it is taken out of tap detection and does not block a control it
    // is drawn over.
    widget.tile->raycastTarget = false;
    Node* glyphNode = MakeStretchedWidget(*widget.node, "Glyph");
    widget.glyph = AddLabel(*glyphNode, size * 0.62f, Color(0.1f, 0.08f, 0.06f, 1.0f));
    return widget;
}

void ResourceIconWidget::Apply(const ResourceIconLook& look) {
    if (tile) tile->color = look.color;
    if (glyph) SetText(*glyph, look.glyph);
}

}  // namespace eh

namespace eh {

void ResourceIconWidget::ShowIcon(const ResourcesStorage* catalogue, const std::string& icon) {
    // The shown_ flag lets the first call through whatever shownIcon_ holds at that point. Only
    // the name is compared, so repeating a name with a different catalogue keeps the look already
    // applied.
    if (shown_ && icon == shownIcon_) return;
    shown_ = true;
    shownIcon_ = icon;
    Apply(LookOfIcon(catalogue, icon));
}

}  // namespace eh
