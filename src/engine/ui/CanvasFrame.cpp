/*
 * Turns a scene's live canvases into frames sorted in drawing order, and maps between screen
 * pixels and canvas units. CollectCanvasFrames drives a pass: it gathers the pixel rectangles of
 * the keep-clear areas, builds a frame per canvas, drops those seen from behind, fits world frames
 * to their height limits and the areas, then sorts the rest. Pixels count y downwards from the top
 * but screen canvases count it upwards from the bottom, so y is flipped where the two meet. Frames
 * hold a raw pointer to their canvas, which must outlive them.
 */
#include "engine/ui/CanvasFrame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/UiComponentKind.h"

namespace eh {

namespace {

// The columns are the canvas's right, up and depth axes in world space, without scale, which
// WorldFrame applies afterwards. Billboard ignores the node's own rotation.
glm::mat3 FacingBasis(const Canvas& canvas, const UiView& view) {
    const Node& node = canvas.GetNode();
    switch (canvas.facing) {
        case CanvasFacing::Billboard: {
            const glm::vec3 right = view.cameraRight;
            const glm::vec3 up = view.cameraUp;
            return glm::mat3(right, up, glm::cross(right, up));
        }
        case CanvasFacing::Vertical: {
            // Dropping y keeps the camera's heading. If its right axis is nearly vertical, nothing
            // usable is left to normalise, so world x stands in.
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
    // A point behind the camera has no usable pixel position, so the neutral scale is returned.
    if (a.z <= 0.0f || b.z <= 0.0f) return 1.0f;
    const float pixelsPerUnit = glm::length(glm::vec2(b) - glm::vec2(a));
    if (!(pixelsPerUnit > 0.0f)) return 1.0f;
    // Example: 1.2 pixels per unit has log2 0.26, doubled 0.53, rounded 1, halved 0.5, giving a
    // scale of 1.41. The clamp keeps results between 0.5 and about 2.83.
    const float steps = std::round(std::log2(pixelsPerUnit) * 2.0f) * 0.5f;
    return std::exp2(std::clamp(steps, -1.0f, 1.5f));
}

// `extraScale` enlarges the canvas about its node (the fitting of its height on screen).
CanvasFrame WorldFrame(Canvas& canvas, const UiView& view, float extraScale = 1.0f) {
    CanvasFrame frame;
    frame.canvas = &canvas;
    // Puts the pivot on the node: a 300 by 200 canvas with pivot 0.5 spans -150..150 by -100..100.
    frame.rect = UiRect{-canvas.pivot * canvas.size, canvas.size};
    const Node& node = canvas.GetNode();
    const glm::mat3 basis = FacingBasis(canvas, view);
    const glm::vec3 scale = node.LossyScale() * canvas.worldUnitsPerUnit * extraScale;
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(basis[0] * scale.x, 0.0f);
    m[1] = glm::vec4(basis[1] * scale.y, 0.0f);
    m[2] = glm::vec4(basis[2] * scale.z, 0.0f);
    m[3] = glm::vec4(node.Position(), 1.0f);
    frame.canvasToWorld = m;
    frame.canvasToClip = view.viewProjection * m;
    // Under a perspective projection, clip-space w grows with distance ahead of the camera;
    // DrawsBefore sorts on it.
    frame.depth = (view.viewProjection * glm::vec4(node.Position(), 1.0f)).w;
    frame.rasterScale = WorldRasterScale(view, node.Position(), basis[1] * scale.y);
    return frame;
}

// The rectangle is the viewport in canvas units, so it follows the aspect ratio: 2160 by 3840
// pixels at scale 2 gives 1080 by 1920. World space here means pixels with y up from the bottom
// left.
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

// Two screen canvases of equal sortOrder compare false both ways, so the stable sort keeps their
// list order.
bool DrawsBefore(const CanvasFrame& a, const CanvasFrame& b) {
    const bool aScreen = a.IsScreen();
    if (aScreen != b.IsScreen()) return !aScreen;
    if (a.canvas->sortOrder != b.canvas->sortOrder || aScreen)
        return a.canvas->sortOrder < b.canvas->sortOrder;
    return a.depth > b.depth;
}

// Pixels left between a moved canvas and the area it moved out of.
constexpr float kKeepClearGap = 4.0f;

bool Overlaps(const UiRect& a, const UiRect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

const UiRect* FirstOverlap(const UiRect& bounds, const std::vector<UiRect>& areas) {
    for (const UiRect& area : areas)
        if (Overlaps(bounds, area)) return &area;
    return nullptr;
}

UiRect Shifted(const UiRect& r, glm::vec2 shift) {
    return UiRect{r.min + shift, r.size};
}

// The least shift that puts `r` inside the viewport (centred on an axis it does not fit).
glm::vec2 IntoViewport(const UiRect& r, glm::vec2 viewport) {
    glm::vec2 shift(0.0f);
    // In a viewport 1000 wide, a left edge at -30 gives 30, a right edge at 1040 gives -40, and a
    // width of 1200 puts the left edge at -100.
    for (int axis = 0; axis < 2; ++axis) {
        if (r.size[axis] > viewport[axis])
            shift[axis] = (viewport[axis] - r.size[axis]) * 0.5f - r.min[axis];
        else if (r.min[axis] < 0.0f)
            shift[axis] = -r.min[axis];
        else if (r.Max()[axis] > viewport[axis])
            shift[axis] = viewport[axis] - r.Max()[axis];
    }
    return shift;
}

// The placement of `node` under `canvasNode` (whose rectangle `root` is), as WalkWidgets gives it.
bool PlacementUnder(const Node& node, const Node& canvasNode, const WidgetPlacement& root,
                    WidgetPlacement& out) {
    // Climbs to the canvas node first and composes on the way back down, since a rectangle is
    // resolved against the one above it. Nodes without a RectTransform pass their parent's
    // placement on; false means canvasNode is not an ancestor.
    if (&node == &canvasNode) {
        out = root;
        return true;
    }
    const Node* parent = node.Parent();
    WidgetPlacement above;
    if (!parent || !PlacementUnder(*parent, canvasNode, root, above)) return false;
    out = above;
    if (const RectTransform* rt = FindRectTransform(node)) {
        out.toCanvas = above.toCanvas * rt->LocalToParent(above.rect);
        out.rect = rt->LocalRect(above.rect);
    }
    return true;
}

// The nearest canvas decides: a world or disabled one ends the search with null, even below a
// screen canvas.
Canvas* ScreenCanvasAbove(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (Canvas* canvas = n->GetComponent<Canvas>())
            return canvas->space == CanvasSpace::Screen && canvas->IsActiveAndEnabled() ? canvas : nullptr;
    return nullptr;
}

// Moves a world frame on screen by `shift` pixels, in its own plane.
void ShiftWorldFrame(CanvasFrame& frame, const UiView& view, glm::vec2 shift) {
    // Puts the origin where a ray through the shifted anchor pixel meets the canvas plane. A
    // tilted canvas may therefore change size on screen as it slides nearer or farther. The
    // frame's depth stays the node's, so sorting is unaffected.
    const glm::vec3 origin(frame.canvasToWorld[3]);
    const glm::vec3 anchor = view.WorldToPixel(origin);
    glm::vec3 rayOrigin, direction;
    view.PixelRay(glm::vec2(anchor) + shift, rayOrigin, direction);
    const glm::vec3 normal = glm::cross(glm::vec3(frame.canvasToWorld[0]), glm::vec3(frame.canvasToWorld[1]));
    const float facing = glm::dot(normal, direction);
    // With the ray parallel to the plane, or the plane behind its start, the frame stays put.
    if (std::abs(facing) < 1e-8f) return;
    const float t = glm::dot(normal, origin - rayOrigin) / facing;
    if (t <= 0.0f) return;
    frame.canvasToWorld[3] = glm::vec4(rayOrigin + direction * t, 1.0f);
    frame.canvasToClip = view.viewProjection * frame.canvasToWorld;
}

// Holds a world canvas to its screen height and keeps it clear of the areas; false when it hides.
bool FitWorldFrame(CanvasFrame& frame, const UiView& view, const std::vector<UiRect>& areas) {
    Canvas& canvas = *frame.canvas;
    const bool limited = canvas.minScreenHeight > 0.0f || canvas.maxScreenHeight > 0.0f;
    if (canvas.keepClear == CanvasKeepClear::Ignore && !limited) return true;
    UiRect bounds = PixelBounds(frame, view);
    if (bounds.size.y <= 0.0f) return true;  // behind the camera, or scaled to nothing
    if (limited) {
        // Limits apply to the canvas at its node's own scale of 1, so that scale tweens still show.
        const float nodeScale = std::abs(canvas.GetNode().LossyScale().y);
        // Example: 50 pixels at node scale 0.5 is natural 100. A minimum of 0.2 on a shorter side
        // of 1000 wants 200, so the canvas is rebuilt twice as large and a camera-facing one shows
        // 100 pixels, still halved by its node.
        const float natural = bounds.size.y / std::max(nodeScale, 1e-6f);
        const float shorter = std::min(view.size.x, view.size.y);
        float wanted = natural;
        if (canvas.maxScreenHeight > 0.0f) wanted = std::min(wanted, canvas.maxScreenHeight * shorter);
        // Applied last, so the minimum wins if the limits conflict.
        if (canvas.minScreenHeight > 0.0f) wanted = std::max(wanted, canvas.minScreenHeight * shorter);
        if (std::abs(wanted - natural) > 0.5f) {
            const float depth = frame.depth;
            frame = WorldFrame(canvas, view, wanted / natural);
            frame.depth = depth;
            bounds = PixelBounds(frame, view);
        }
    }
    switch (canvas.keepClear) {
        case CanvasKeepClear::Ignore:
            return true;
        case CanvasKeepClear::Hide:
            return FirstOverlap(bounds, areas) == nullptr;
        case CanvasKeepClear::Move: {
            const glm::vec2 shift = KeepClearShift(bounds, view.size, areas);
            if (shift != glm::vec2(0.0f)) ShiftWorldFrame(frame, view, shift);
            return true;
        }
    }
    return true;
}

}  // namespace

bool CanvasFrame::IsScreen() const {
    return canvas->space == CanvasSpace::Screen;
}

CanvasFrame MakeCanvasFrame(Canvas& canvas, const UiView& view) {
    return canvas.space == CanvasSpace::Screen ? ScreenFrame(canvas, view) : WorldFrame(canvas, view);
}

// The point may lie outside the frame's rectangle, so a hit test must check that too. On false,
// out is left untouched.
bool CanvasFrame::PixelToCanvas(const UiView& view, glm::vec2 pixel, glm::vec2& out) const {
    if (IsScreen()) {
        // At scale 2 in a viewport 1000 high, pixel (200, 100) flips to (200, 900) and becomes
        // canvas point (100, 450).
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
    // A zero scale on an axis makes the matrix singular, so it must not be inverted.
    const float det = glm::determinant(glm::mat3(canvasToWorld));
    if (det > -1e-12f && det < 1e-12f) return false;  // scaled to nothing
    const glm::vec4 local = glm::inverse(canvasToWorld) * glm::vec4(hit, 1.0f);
    out = glm::vec2(local);
    return true;
}

// Encloses the four projected corners, so a rotated canvas gets an axis-aligned box around it.
UiRect PixelBounds(const CanvasFrame& frame, const UiView& view) {
    const UiRect& r = frame.rect;
    const glm::vec2 corners[4] = {r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}};
    glm::vec2 low(FLT_MAX), high(-FLT_MAX);
    for (const glm::vec2& corner : corners) {
        const glm::vec4 world = frame.canvasToWorld * glm::vec4(corner, 0.0f, 1.0f);
        glm::vec2 pixel;
        if (frame.IsScreen()) {
            pixel = {world.x, view.size.y - world.y};
        } else {
            const glm::vec3 projected = view.WorldToPixel(glm::vec3(world));
            // One corner behind the camera discards the whole box, as its projection would
            // mislead.
            if (projected.z <= 0.0f) return {};
            pixel = glm::vec2(projected);
        }
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return UiRect{low, high - low};
}

void CollectKeepClearAreas(const Scene& scene, const UiView& view, std::vector<UiRect>& out) {
    out.clear();
    for (KeepClearArea* area : LiveList<KeepClearArea>::Items()) {
        if (&area->GetScene() != &scene || !area->IsActiveAndEnabled()) continue;
        Canvas* canvas = ScreenCanvasAbove(area->GetNode());
        if (!canvas) continue;
        CanvasFrame frame = MakeCanvasFrame(*canvas, view);
        WidgetPlacement placement;
        if (!PlacementUnder(area->GetNode(), canvas->GetNode(), {glm::mat3(1.0f), frame.rect}, placement))
            continue;
        // The widget's rectangle in canvas units, then in pixels like any frame's.
        frame.canvasToWorld =
            frame.canvasToWorld *
            glm::mat4(glm::vec4(placement.toCanvas[0], 0.0f), glm::vec4(placement.toCanvas[1], 0.0f),
                      glm::vec4(0.0f, 0.0f, 1.0f, 0.0f),
                      glm::vec4(placement.toCanvas[2].x, placement.toCanvas[2].y, 0.0f, 1.0f));
        // The frame now describes the widget; canvasToClip is still the canvas's, but PixelBounds
        // does not read it.
        frame.rect = placement.rect;
        out.push_back(PixelBounds(frame, view));
    }
}

glm::vec2 KeepClearShift(const UiRect& bounds, glm::vec2 viewport, const std::vector<UiRect>& areas) {
    // Used when no candidate is clear: the canvas is brought into the viewport but may still cover
    // an area.
    const glm::vec2 fallback = IntoViewport(bounds, viewport);
    glm::vec2 best = fallback;
    float bestLength = FLT_MAX;
    // Breadth first over the four ways out of each area still in the way, two areas deep.
    constexpr int kMaxCandidates = 16;
    glm::vec2 level[kMaxCandidates] = {glm::vec2(0.0f)};
    int count = 1;
    // The rounds test 1, up to 4 and up to 16 candidates; the last adds none. A clear result does
    // not stop the search, since another candidate may need a shorter shift.
    for (int depth = 0; depth < 3 && count > 0; ++depth) {
        glm::vec2 next[kMaxCandidates];
        int nextCount = 0;
        for (int i = 0; i < count; ++i) {
            // Pulled into the viewport before the test, so an escape past the screen's edge can
            // end up blocked again.
            const glm::vec2 shift = level[i] + IntoViewport(Shifted(bounds, level[i]), viewport);
            const UiRect moved = Shifted(bounds, shift);
            const UiRect* area = FirstOverlap(moved, areas);
            if (!area) {
                if (glm::length(shift) < bestLength) {
                    best = shift;
                    bestLength = glm::length(shift);
                }
                continue;
            }
            if (depth == 2 || nextCount + 4 > kMaxCandidates) continue;
            // For a box at x 150..250 and an area at 200..400, left is 200 - 250 - 4 = -54, giving
            // 96..196, and right is 400 - 150 + 4 = 254, giving 404..504.
            next[nextCount++] = shift + glm::vec2(area->min.x - moved.Max().x - kKeepClearGap, 0.0f);
            next[nextCount++] = shift + glm::vec2(area->Max().x - moved.min.x + kKeepClearGap, 0.0f);
            next[nextCount++] = shift + glm::vec2(0.0f, area->min.y - moved.Max().y - kKeepClearGap);
            next[nextCount++] = shift + glm::vec2(0.0f, area->Max().y - moved.min.y + kKeepClearGap);
        }
        std::copy(next, next + nextCount, level);
        count = nextCount;
    }
    return best;
}

bool SeenFromBehind(const CanvasFrame& frame, const UiView& view) {
    if (frame.IsScreen()) return false;
    // Taken from the x and y columns, so a negative scale on just one of them flips the result.
    const glm::vec3 normal = glm::cross(glm::vec3(frame.canvasToWorld[0]), glm::vec3(frame.canvasToWorld[1]));
    // Cameras look along their +z like canvases do: a canvas is read from the side its +z points away from.
    return glm::dot(normal, view.cameraPosition - glm::vec3(frame.canvasToWorld[3])) > 0.0f;
}

void CollectCanvasFrames(const Scene& scene, const UiView& view, std::vector<CanvasFrame>& out) {
    out.clear();
    // Reused between calls (main thread only): no allocation in the steady state.
    static std::vector<UiRect> areas;
    // Areas come from screen canvases alone, so they can be gathered before world frames are
    // fitted to them.
    CollectKeepClearAreas(scene, view, areas);
    for (Canvas* canvas : LiveList<Canvas>::Items()) {
        if (&canvas->GetScene() != &scene || !canvas->IsActiveAndEnabled()) continue;
        if (canvas->space == CanvasSpace::World && canvas->worldUnitsPerUnit <= 0.0f) continue;
        CanvasFrame frame = MakeCanvasFrame(*canvas, view);
        // A sign seen from its back would show its words mirrored: it is neither drawn nor tapped.
        if (SeenFromBehind(frame, view)) continue;
        if (!frame.IsScreen() && !FitWorldFrame(frame, view, areas)) continue;
        out.push_back(frame);
    }
    // Insertion sort: stable, in place (std::stable_sort takes a buffer every frame), and there are
    // only tens of canvases, mostly already in order from the last frame.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // A frame stops at the first tie, which keeps the sort stable: sort orders 0, 2, 1 become
        // 0, 1, 2 with one swap.
        for (std::size_t j = i; j > 0 && DrawsBefore(out[j], out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
    }
}

}  // namespace eh
