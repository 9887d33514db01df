#pragma once

#include <glm/glm.hpp>

#include "game/core/Enums.h"

namespace eh {

class BoosterStorage;
class Node;

// The look of each booster kind, the same on the ground, in flight and on the screen: a red heart
// and cross for health, a spear head for damage, a pickaxe over a gem for mining.
// The kind's own colour, for a kind the catalogue gives none.
glm::vec4 BoosterColour(BoosterType type);
// The colour the catalogue's rarity setting gives the kind, else the kind's own.
glm::vec4 BoosterColourIn(const BoosterStorage* store, BoosterType type);
// The kind's emblem under `parent` in the kind's colour, about a unit tall, centred on the parent.
void BuildBoosterEmblem(Node& parent, BoosterType type, const glm::vec4& colour);

}  // namespace eh
