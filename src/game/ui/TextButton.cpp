/*
 * Assembles a button from a panel image, a Button component and a stretched label; MakeClose is
 * the same path with a preset place, size, colour and sign.
 */
#include "game/ui/TextButton.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UiWidgets.h"

namespace eh {

TextButton TextButton::Make(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, const Color& color, const std::string& text, float fontSize,
                            std::function<void()> onClick) {
    TextButton made;
    // Each side is raised on its own: 200 by 60 becomes 200 by 96, and the corner radius follows
    // the shorter final side, 28.8.
    const glm::vec2 side(std::max(size.x, kMinSide), std::max(size.y, kMinSide));
    made.node = MakeWidget(parent, name, anchor, position, side);
    AddPanelImage(*made.node, color, std::min(side.x, side.y) * 0.3f);
    made.button = made.node->AddComponent<Button>();
    // An empty std::function would throw when called, so it is not registered.
    if (onClick) made.button->onClick.AddListener(std::move(onClick));
    Node* label = MakeStretchedWidget(*made.node, "Label");
    made.label = AddLabel(*label, fontSize);
    SetText(*made.label, text);
    return made;
}

TextButton TextButton::MakeClose(Node& window, const std::string& name, std::function<void()> onClick) {
    return Make(window, name, {1.0f, 1.0f}, {-70.0f, -70.0f}, {110.0f, 110.0f},
                Color(0.85f, 0.25f, 0.22f, 1.0f), "×", 72.0f, std::move(onClick));
}

}  // namespace eh
