#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"

namespace eh {

class Button;
class Node;
class Text;

// A rounded button with a centred label, the kind every panel of the game uses. The node carries
// the name a script taps.
struct TextButton {
    Node* node = nullptr;
    Button* button = nullptr;
    Text* label = nullptr;

    // Touch targets stay at least this big (canvas units: 48 px on the smallest phone scale).
    static constexpr float kMinSide = 96.0f;

    static TextButton Make(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, const Color& color, const std::string& text, float fontSize,
                           std::function<void()> onClick);
    // The red "×" in a window's top right corner.
    static TextButton MakeClose(Node& window, const std::string& name, std::function<void()> onClick);
};

}  // namespace eh
