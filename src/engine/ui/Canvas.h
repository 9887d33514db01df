#pragma once

#include <glm/glm.hpp>

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

enum class CanvasSpace { Screen, World };

// Which way a world-space canvas turns: as its node says, fully towards the camera, or only about
// the vertical axis (stays upright).
enum class CanvasFacing { Node, Billboard, Vertical };

// What a world canvas does about the screen's keep-clear areas (KeepClearArea, the HUD's boxes):
// nothing; moves on screen by the least shift that takes it out of them and inside the viewport; or
// is not drawn (nor hit) while it overlaps one.
enum class CanvasKeepClear { Ignore, Move, Hide };

// The root of a widget tree; its node's children (and theirs) are the widgets.
//
// A screen canvas covers the viewport. It is scaled so that `referenceResolution` fits the screen,
// blending between matching the width (0) and the height (1) by `matchWidthOrHeight`; canvases with a
// higher `sortOrder` draw over lower ones and over every world canvas.
//
// A world canvas is a `size` rectangle (canvas units) placed at its node, `worldUnitsPerUnit` metres
// per canvas unit (times the node's scale), turned by `facing`. World canvases draw by `sortOrder`
// (higher over lower), and within one order farthest first: nearer ones over farther ones. Its height
// on screen can be held between fractions of the viewport's shorter side, and it can keep clear of
// the screen's keep-clear areas.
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
    CanvasKeepClear keepClear = CanvasKeepClear::Ignore;
    float minScreenHeight = 0.0f;  // fractions of the viewport's shorter side; 0: no limit
    float maxScreenHeight = 0.0f;

    // Canvas units to pixels for a screen canvas on a viewport of `viewport` pixels.
    float ScreenScale(glm::vec2 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
