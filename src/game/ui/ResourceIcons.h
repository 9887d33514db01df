#pragma once

#include <string>

#include "engine/ui/Color.h"
#include "game/core/Enums.h"

namespace eh {

class Node;
class ResourcesStorage;
class Text;
class Image;

// The game draws resource icons as a tile in the resource's colour with a character of its name on
// it; this is everything such a tile needs.
struct ResourceIconLook {
    Color color{0.8f, 0.8f, 0.8f, 1.0f};
    std::string glyph;  // one character, UTF-8
};

// The name the player reads for a resource.
const char* ResourceDisplayName(ResourceType type);
// The character on a resource's icon tile; no two resources share one.
const char* ResourceGlyph(ResourceType type);

ResourceIconLook LookOf(const ResourcesStorage* catalogue, ResourceType type);
// By the catalogue's icon name (what status bars keep); unknown names get a neutral tile.
ResourceIconLook LookOfIcon(const ResourcesStorage* catalogue, const std::string& icon);

// An icon tile: a rounded square with its glyph. Returns the node; `Apply` restyles it.
class ResourceIconWidget {
public:
    Node* node = nullptr;
    Image* tile = nullptr;
    Text* glyph = nullptr;

    static ResourceIconWidget Make(Node& parent, const std::string& name, float size);
    void Apply(const ResourceIconLook& look);
    // Shows the catalogue's look of that icon; a panel refreshed every frame looks it up only when
    // the icon changes.
    void ShowIcon(const ResourcesStorage* catalogue, const std::string& icon);

private:
    std::string shownIcon_;
    bool shown_ = false;
};

}  // namespace eh
