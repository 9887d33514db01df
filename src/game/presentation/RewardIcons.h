#pragma once

#include <string>

#include "game/ui/ResourceIcons.h"

namespace eh {

class PlayerProperties;
class ResourcesStorage;

// The tile of a building panel's reward box: what the next level improves. Reward icons name either
// a property of the catalogue of player properties (walls, towers, tools, ...) or a resource; an
// unknown name gets the neutral tile.
ResourceIconLook LookOfRewardIcon(const ResourcesStorage* resources, const PlayerProperties* properties,
                                  const std::string& icon);

// The tile of a property: the first character of what it improves, on the property's colour.
ResourceIconLook LookOfProperty(PlayerPropertyType property);

}  // namespace eh
