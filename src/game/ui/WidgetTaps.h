#pragma once

#include <string_view>

namespace eh {

class Node;
class Scene;

// Clicks a widget the way a tap on it does: the node's button (while interactable) and its pointer
// receiver. Returns whether the node took the click (an active receiver or button).
bool ClickWidget(Node& node);

// The script's `tap NAME`: clicks the first active node of that name that has a button or a pointer
// receiver. False when there is none.
bool TapNamedWidget(Scene& scene, std::string_view name);

}  // namespace eh
