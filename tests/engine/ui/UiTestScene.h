#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiView.h"

namespace eh::test {

inline constexpr glm::vec2 kViewport{800.0f, 600.0f};

// A camera at (0, 0, -10) looking along +z, 60 degrees vertical field of view.
inline UiView PerspectiveView() {
    const glm::mat4 view = CameraViewMatrix(glm::vec3(0, 0, -10), glm::quat(1, 0, 0, 0));
    const glm::mat4 projection =
        glm::perspective(glm::radians(60.0f), kViewport.x / kViewport.y, 0.3f, 100.0f);
    return UiView::Make(kViewport, view, projection);
}

// A screen canvas of exactly the viewport's pixels.
inline Canvas* MakeScreenCanvas(Scene& scene, int sortOrder = 0) {
    Node* node = scene.CreateNode("ScreenCanvas");
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->space = CanvasSpace::Screen;
    canvas->referenceResolution = kViewport;
    canvas->sortOrder = sortOrder;
    return canvas;
}

// A world canvas of 200 x 100 units at 0.01 m per unit, so 2 m x 1 m, centred on `position`.
inline Canvas* MakeWorldCanvas(Scene& scene, glm::vec3 position, CanvasFacing facing = CanvasFacing::Node) {
    Node* node = scene.CreateNode("WorldCanvas");
    node->SetPosition(position);
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->space = CanvasSpace::World;
    canvas->size = {200.0f, 100.0f};
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->facing = facing;
    return canvas;
}

inline Node* AddImage(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->Place(anchor, position, size);
    node->AddComponent<Image>();
    return node;
}

}  // namespace eh::test
