/*
 * Turns one pointer's press and release into widget events. PointerDown raycasts the pixel, climbs
 * from the hit node to a receiver and keeps it in pressed_; PointerUp takes that node back, tells
 * it of the release and raycasts again to decide on a click. The destroy listener clears pressed_
 * when its node goes away, and the destructor removes the listener from scene_, so the scene must
 * outlive this object.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerReceiver.h"

namespace eh {

namespace {

bool IsReceiver(const Node& node) {
    const auto* button = node.GetComponent<Button>();
    const auto* receiver = node.GetComponent<PointerReceiver>();
    return (button && button->enabled()) || (receiver && receiver->enabled());
}

Node* FindReceiver(const UiHit& hit) {
    for (Node* n = hit.node; n; n = n->Parent()) {
        if (IsReceiver(*n)) return n;
        // Checked after the canvas node has had its turn, so the canvas can receive but its
        // ancestors can't.
        if (n == hit.canvasNode) break;
    }
    return nullptr;
}

PointerReceiver* LiveReceiver(Node* node) {
    if (!node || !node->ActiveInHierarchy()) return nullptr;
    auto* receiver = node->GetComponent<PointerReceiver>();
    return receiver && receiver->enabled() ? receiver : nullptr;
}

void Click(Node& node) {
    if (auto* button = node.GetComponent<Button>();
        button && button->IsActiveAndEnabled() && button->interactable)
        button->onClick.Invoke();
    if (auto* receiver = LiveReceiver(&node)) receiver->onClick.Invoke();
}

}  // namespace

UiEventSystem::UiEventSystem(Scene& scene) : scene_(scene) {
    destroyListener_ = scene_.AddDestroyListener([this](Node* node) {
        if (node == pressed_) pressed_ = nullptr;
    });
}

UiEventSystem::~UiEventSystem() {
    scene_.RemoveDestroyListener(destroyListener_);
}

Node* UiEventSystem::ReceiverAt(const UiView& view, glm::vec2 pixel) {
    return FindReceiver(raycaster_.Raycast(scene_, view, pixel));
}

bool UiEventSystem::PointerDown(const UiView& view, glm::vec2 pixel) {
    const UiHit hit = raycaster_.Raycast(scene_, view, pixel);
    // A plain graphic with no receiver still counts as UI, leaving pressOnUi_ true and pressed_
    // null.
    pressOnUi_ = static_cast<bool>(hit);
    pressed_ = FindReceiver(hit);
    if (auto* receiver = LiveReceiver(pressed_)) receiver->onPointerDown.Invoke();
    return pressOnUi_;
}

void UiEventSystem::PointerUp(const UiView& view, glm::vec2 pixel) {
    Node* pressed = pressed_;
    pressed_ = nullptr;
    pressOnUi_ = false;
    if (!pressed) return;
    if (auto* receiver = LiveReceiver(pressed)) receiver->onPointerUp.Invoke();
    // Pressing A and releasing over B gives A its release but clicks neither.
    if (ReceiverAt(view, pixel) == pressed) Click(*pressed);
}

}  // namespace eh
