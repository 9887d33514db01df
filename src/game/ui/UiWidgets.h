#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Color.h"
#include "engine/ui/TextLayout.h"

namespace eh {

class Image;
class Node;
class RectTransform;
class Text;

// Small builders for the game's widget trees: a node pinned in its parent's rectangle, with an image
// or a text on it. Units are canvas units, y up.
Node* MakeWidget(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
Node* MakeStretchedWidget(Node& parent, const std::string& name, float inset = 0.0f);
// Gives an existing node (one the game made) a place in its parent's rectangle.
RectTransform* PlaceWidget(Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

Image* AddPanelImage(Node& node, const Color& color, float cornerRadius);
Text* AddLabel(Node& node, float fontSize, const Color& color = Colors::White,
               TextAlign align = TextAlign::Center);

// Assigns only when different, so that texts keep their cached layout while nothing changes.
void SetText(Text& text, const std::string& value);

}  // namespace eh
