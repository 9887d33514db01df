#pragma once

#include <glm/glm.hpp>

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

enum class CanvasSpace { Screen, World };

// Which way a world-space canvas turns: as its node says, fully towards the camera, or only about
// the vertical axis (stays upright).
enum class CanvasFacing { Node, Billboard, Vertical };

// The root of a widget tree; its node's children (and theirs) are the widgets.
//
// A screen canvas covers the viewport. It is scaled so that `referenceResolution` fits the screen,
// blending between matching the width (0) and the height (1) by `matchWidthOrHeight`; canvases with a
// higher `sortOrder` draw over lower ones and over every world canvas.
//
// A world canvas is a `size` rectangle (canvas units) placed at its node, `worldUnitsPerUnit` metres
// per canvas unit (times the node's scale), turned by `facing`. World canvases draw farthest first.
class Canvas : public Component, public LiveList<Canvas>::Entry {
public:
    ~Canvas() override;

    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    glm::vec2 size{300.0f, 200.0f};
    glm::vec2 pivot{0.5f};
    float worldUnitsPerUnit = 0.01f;
    CanvasFacing facing = CanvasFacing::Node;

    // Canvas units to pixels for a screen canvas on a viewport of `viewport` pixels.
    float ScreenScale(glm::vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
