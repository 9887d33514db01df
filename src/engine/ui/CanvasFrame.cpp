#include "engine/ui/CanvasFrame.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/Node.h"
#include "engine/ui/Canvas.h"

namespace eh {

namespace {

glm::mat3 FacingBasis(const Canvas& canvas, const UiView& view) {
    const Node& node = canvas.GetNode();
    switch (canvas.facing) {
        case CanvasFacing::Billboard: {
            const glm::vec3 right = view.cameraRight;
            const glm::vec3 up = view.cameraUp;
            return glm::mat3(right, up, glm::cross(right, up));
        }
        case CanvasFacing::Vertical: {
            glm::vec3 right(view.cameraRight.x, 0.0f, view.cameraRight.z);
            const float length = glm::length(right);
            right = length > 1e-5f ? right / length : glm::vec3(1.0f, 0.0f, 0.0f);
            const glm::vec3 up(0.0f, 1.0f, 0.0f);
            return glm::mat3(right, up, glm::cross(right, up));
        }
        case CanvasFacing::Node:
            break;
    }
    return glm::mat3_cast(node.Rotation());
}

// Atlas pixels per canvas unit for a world canvas: about what one unit covers on screen, in steps
// of half an octave so that a moving camera re-rasterises text only now and then.
float WorldRasterScale(const UiView& view, const glm::vec3& origin, const glm::vec3& unitUp) {
    const glm::vec3 a = view.WorldToPixel(origin);
    const glm::vec3 b = view.WorldToPixel(origin + unitUp);
    if (a.z <= 0.0f || b.z <= 0.0f) return 1.0f;
    const float pixelsPerUnit = glm::length(glm::vec2(b) - glm::vec2(a));
    if (!(pixelsPerUnit > 0.0f)) return 1.0f;
    const float steps = std::round(std::log2(pixelsPerUnit) * 2.0f) * 0.5f;
    return std::exp2(std::clamp(steps, -1.0f, 1.5f));
}

CanvasFrame WorldFrame(Canvas& canvas, const UiView& view) {
    CanvasFrame frame;
    frame.canvas = &canvas;
    frame.rect = UiRect{-canvas.pivot * canvas.size, canvas.size};
    const Node& node = canvas.GetNode();
    const glm::mat3 basis = FacingBasis(canvas, view);
    const glm::vec3 scale = node.LossyScale() * canvas.worldUnitsPerUnit;
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(basis[0] * scale.x, 0.0f);
    m[1] = glm::vec4(basis[1] * scale.y, 0.0f);
    m[2] = glm::vec4(basis[2] * scale.z, 0.0f);
    m[3] = glm::vec4(node.Position(), 1.0f);
    frame.canvasToWorld = m;
    frame.canvasToClip = view.viewProjection * m;
    frame.depth = (view.viewProjection * glm::vec4(node.Position(), 1.0f)).w;
    frame.rasterScale = WorldRasterScale(view, node.Position(), basis[1] * scale.y);
    return frame;
}

CanvasFrame ScreenFrame(Canvas& canvas, const UiView& view) {
    CanvasFrame frame;
    frame.canvas = &canvas;
    const float scale = canvas.ScreenScale(view.size);
    frame.rect = UiRect{glm::vec2(0.0f), view.size / scale};
    frame.canvasToWorld = glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f));
    frame.canvasToClip = glm::ortho(0.0f, view.size.x, 0.0f, view.size.y, -1.0f, 1.0f) * frame.canvasToWorld;
    frame.rasterScale = scale;
    return frame;
}

bool DrawsBefore(const CanvasFrame& a, const CanvasFrame& b) {
    const bool aScreen = a.IsScreen();
    if (aScreen != b.IsScreen()) return !aScreen;
    if (aScreen) return a.canvas->sortOrder < b.canvas->sortOrder;
    return a.depth > b.depth;
}

}  // namespace

bool CanvasFrame::IsScreen() const {
    return canvas->space == CanvasSpace::Screen;
}

CanvasFrame MakeCanvasFrame(Canvas& canvas, const UiView& view) {
    return canvas.space == CanvasSpace::Screen ? ScreenFrame(canvas, view) : WorldFrame(canvas, view);
}

bool CanvasFrame::PixelToCanvas(const UiView& view, glm::vec2 pixel, glm::vec2& out) const {
    if (IsScreen()) {
        const glm::vec4 p =
            glm::inverse(canvasToWorld) * glm::vec4(pixel.x, view.size.y - pixel.y, 0.0f, 1.0f);
        out = glm::vec2(p);
        return true;
    }
    glm::vec3 origin, direction;
    view.PixelRay(pixel, origin, direction);
    const glm::vec3 planePoint(canvasToWorld[3]);
    const glm::vec3 normal = glm::cross(glm::vec3(canvasToWorld[0]), glm::vec3(canvasToWorld[1]));
    const float facing = glm::dot(normal, direction);
    if (facing > -1e-8f && facing < 1e-8f) return false;
    const float t = glm::dot(normal, planePoint - origin) / facing;
    if (t < 0.0f) return false;
    const glm::vec3 hit = origin + direction * t;
    const float det = glm::determinant(glm::mat3(canvasToWorld));
    if (det > -1e-12f && det < 1e-12f) return false;  // scaled to nothing
    const glm::vec4 local = glm::inverse(canvasToWorld) * glm::vec4(hit, 1.0f);
    out = glm::vec2(local);
    return true;
}

void CollectCanvasFrames(const Scene& scene, const UiView& view, std::vector<CanvasFrame>& out) {
    out.clear();
    for (Canvas* canvas : LiveList<Canvas>::Items()) {
        if (&canvas->GetScene() != &scene || !canvas->IsActiveAndEnabled()) continue;
        if (canvas->space == CanvasSpace::World && canvas->worldUnitsPerUnit <= 0.0f) continue;
        out.push_back(MakeCanvasFrame(*canvas, view));
    }
    // Insertion sort: stable, in place (std::stable_sort takes a buffer every frame), and there are
    // only tens of canvases, mostly already in order from the last frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        for (std::size_t j = i; j > 0 && DrawsBefore(out[j], out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
    }
}

}  // namespace eh
