#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiView.h"

namespace eh {

class Node;
class Scene;

// Delivers one pointer's presses and releases to the widgets of a scene: PointerReceiver down / up /
// click and Button clicks. The receiver of a tap is the nearest node, from the topmost graphic hit
// up to its canvas, that has a Button or a PointerReceiver.
class UiEventSystem {
public:
    explicit UiEventSystem(Scene& scene);
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Returns true when the press landed on the UI (a raycast target), so it must not steer the hero.
    bool PointerDown(const UiView& view, glm::vec2 pixel);
    void PointerUp(const UiView& view, glm::vec2 pixel);
    // Whether the current press began on the UI.
    bool PressOnUi() const { return pressOnUi_; }

    // The node that would receive a tap at `pixel` (nullptr when none).
    Node* ReceiverAt(const UiView& view, glm::vec2 pixel);

private:
    Scene& scene_;
    int destroyListener_ = 0;
    UiRaycaster raycaster_;
    Node* pressed_ = nullptr;
    bool pressOnUi_ = false;
};

}  // namespace eh
