#pragma once

#include "game/core/Enums.h"

namespace eh {

class BoosterStorage;
class Image;
class Node;
class Text;

// A booster kind's icon on a widget tree: a disc in the kind's colour with its sign, the same on the
// ground's bar, in the offer window and in the countdown.
struct BoosterIconWidget {
    Node* node = nullptr;
    Image* disc = nullptr;
    Text* sign = nullptr;

    static BoosterIconWidget Make(Node& parent, const char* name, float size);
    void Show(const BoosterStorage* store, BoosterType type);
};

}  // namespace eh
