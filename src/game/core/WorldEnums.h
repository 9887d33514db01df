/*
 * Declares the small enums of worlds, zones and levels from X-macro lists, each pairing a name
 * with its number for EH_DEFINE_ENUM to expand. The numbers are written out, so a new entry need
 * not shift the others.
 */
#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// clang-format off
#define EH_WORLD_TYPE(X) X(Tutorial, 0) X(Basic, 1)
EH_DEFINE_ENUM(WorldType, EH_WORLD_TYPE)

#define EH_ZONE_VARIANT(X)                                                                \
    X(Tree, 0) X(Stone, 1) X(Ore, 2) X(Mushroom, 3) X(Trash, 4) X(Spider, 5) X(Bridge, 6) \
    X(Crystal, 7) X(None, 8)
EH_DEFINE_ENUM(ZoneVariant, EH_ZONE_VARIANT)

#define EH_ANCHOR(X) X(Left, 0) X(Right, 1) X(Top, 2) X(Bottom, 3)
EH_DEFINE_ENUM(Anchor, EH_ANCHOR)

#define EH_TIME_OF_DAY(X) X(Day, 0) X(Night, 1)
EH_DEFINE_ENUM(TimeOfDay, EH_TIME_OF_DAY)

#define EH_LEVEL_RESULT(X) X(Win, 0) X(Lose, 1)
EH_DEFINE_ENUM(LevelResult, EH_LEVEL_RESULT)
// clang-format on

}  // namespace eh
