/*
 * Finds a widget by name and runs its click handlers directly, without screen coordinates.
 */
#include "game/ui/WidgetTaps.h"

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerReceiver.h"

namespace eh {

namespace {

bool TakesTaps(const Node& node) {
    const auto* button = node.GetComponent<Button>();
    const auto* receiver = node.GetComponent<PointerReceiver>();
    // A button that is enabled but not interactable still counts: it takes the tap and does
    // nothing.
    return (button && button->IsActiveAndEnabled()) || (receiver && receiver->IsActiveAndEnabled());
}

Node* FindTappable(Node& node, std::string_view name) {
    // Depth first, parents before their children, with inactive branches skipped whole. A node of
    // the right name that takes no taps is still searched inside; the starting node itself is not
    // tested.
    for (const auto& owned : node.Children()) {
        Node& child = *owned;
        if (!child.ActiveInHierarchy() || child.IsDestroyed()) continue;
        if (child.name == name && TakesTaps(child)) return &child;
        if (Node* found = FindTappable(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool ClickWidget(Node& node) {
    if (!node.ActiveInHierarchy() || !TakesTaps(node)) return false;
    if (auto* button = node.GetComponent<Button>();
        button && button->IsActiveAndEnabled() && button->interactable)
        button->onClick.Invoke();
    // Checked after the button's handlers have run, so a handler that disables the receiver also
    // stops its click.
    if (auto* receiver = node.GetComponent<PointerReceiver>(); receiver && receiver->IsActiveAndEnabled())
        receiver->onClick.Invoke();
    return true;
}

bool TapNamedWidget(Scene& scene, std::string_view name) {
    Node* node = FindTappable(scene.Root(), name);
    return node && ClickWidget(*node);
}

}  // namespace eh
