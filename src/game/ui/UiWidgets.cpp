/*
 * Creates the nodes and components that the panels are built from. The caller gets a raw pointer
 * to set further properties on, and the builders keep no state of their own.
 */
#include "game/ui/UiWidgets.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eh {

RectTransform* PlaceWidget(Node& node, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = node.GetComponent<RectTransform>();
    // Reuse a rectangle the node already has, so that placing a node again moves it instead of
    // adding a second one.
    if (!rect) rect = node.AddComponent<RectTransform>();
    rect->Place(anchor, position, size);
    return rect;
}

Node* MakeWidget(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    Node* node = parent.CreateChild(name);
    PlaceWidget(*node, anchor, position, size);
    return node;
}

Node* MakeStretchedWidget(Node& parent, const std::string& name, float inset) {
    Node* node = parent.CreateChild(name);
    // The node is new, so its rectangle can be added without looking for one first.
    node->AddComponent<RectTransform>()->Stretch(inset);
    return node;
}

Image* AddPanelImage(Node& node, const Color& color, float cornerRadius) {
    auto* image = node.AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* AddLabel(Node& node, float fontSize, const Color& color, TextAlign align) {
    auto* text = node.AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = align;
    return text;
}

void SetText(Text& text, const std::string& value) {
    // Panels call this on every update, so an unchanged value has to cost no more than the
    // comparison.
    if (text.text != value) text.text = value;
}

}  // namespace eh
