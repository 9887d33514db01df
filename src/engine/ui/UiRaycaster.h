#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/CanvasFrame.h"
#include "engine/ui/UiView.h"

namespace eh {

class Graphic;
class Node;
class Scene;

struct UiHit {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    Node* canvasNode = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Finds the topmost raycast-target graphic under a pixel (top-left origin), looking through screen
// canvases first (highest sort order first), then world canvases nearest first, and within a canvas
// the widget drawn last.
class UiRaycaster {
public:
    UiHit Raycast(const Scene& scene, const UiView& view, glm::vec2 pixel);

private:
    std::vector<CanvasFrame> frames_;
};

}  // namespace eh
