#pragma once

#include "game/core/EnumTraits.h"

namespace eh {

// The floor buttons of the puzzle quest, in the order they must be pressed.
// clang-format off
#define EH_QUEST_PUZZLE_BUTTON(X) X(One, 0) X(Two, 1) X(Three, 2) X(Four, 3)
EH_DEFINE_ENUM(QuestPuzzleButton, EH_QUEST_PUZZLE_BUTTON)
// clang-format on

}  // namespace eh
