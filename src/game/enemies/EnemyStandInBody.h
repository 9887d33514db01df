#pragma once

#include "game/core/CombatEnums.h"

namespace eh {

class Node;

// A body of primitives for a monster kind whose body template does not exist yet: the kinds differ
// in size, colour and outline, stand on y = 0 facing +z and carry the named nodes monsters look up
// ("Bone", "Dust", "TargetMarker", and for the house monster "HeadHorse" and "Blood").
Node* BuildEnemyStandInBody(EnemyType type, Node& parent);
// About how tall the kind stands (where its health bar goes).
float EnemyBodyHeight(EnemyType type);

}  // namespace eh
