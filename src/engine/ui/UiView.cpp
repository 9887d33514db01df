/*
 * Converts between world space and screen pixels for UI drawing and hit tests. The factories
 * funnel into Make, which derives the matrices and camera axes once; WorldToPixel and PixelRay
 * then use the stored results, one going through the view-projection matrix and the other through
 * its inverse.
 */
#include "engine/ui/UiView.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameContext.h"
#include "engine/runtime/Node.h"

namespace eh {

UiView UiView::Make(glm::vec2 viewportSize, const glm::mat4& view, const glm::mat4& projection) {
    UiView v;
    // At least one pixel each way, since the size is later a divisor.
    v.size = glm::max(viewportSize, glm::vec2(1.0f));
    v.viewProjection = projection * view;
    v.inverseViewProjection = glm::inverse(v.viewProjection);
    const glm::mat4 cameraToWorld = glm::inverse(view);
    v.cameraRight = glm::normalize(glm::vec3(cameraToWorld[0]));
    v.cameraUp = glm::normalize(glm::vec3(cameraToWorld[1]));
    v.cameraPosition = glm::vec3(cameraToWorld[3]);
    return v;
}

UiView UiView::FromFrame(const FrameContext& frame) {
    UiView v = Make(glm::vec2(frame.width, frame.height), frame.view, frame.projection);
    v.cameraPosition = frame.cameraPosition;
    return v;
}

UiView UiView::FromCamera(const Camera& camera, glm::vec2 viewportSize) {
    const glm::vec2 size = glm::max(viewportSize, glm::vec2(1.0f));
    UiView v = Make(size, camera.ViewMatrix(), camera.ProjectionMatrix(size.x / size.y));
    v.cameraPosition = camera.GetNode().Position();
    return v;
}

glm::vec3 UiView::WorldToPixel(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    const float w = clip.w;
    // A point level with the camera has w near zero, so a tiny divisor stands in; the true w is
    // still returned for the caller to judge.
    const float safeW = (w > 1e-6f || w < -1e-6f) ? w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / safeW;
    // Flips y, as clip space points up: on an 800 by 600 view, (0.5, 0.5) lands at pixel (600,
    // 150).
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, w};
}

void UiView::PixelRay(glm::vec2 pixel, glm::vec3& origin, glm::vec3& direction) const {
    const glm::vec2 ndc(pixel.x / size.x * 2.0f - 1.0f, 1.0f - pixel.y / size.y * 2.0f);
    // Depths -1 and 1 are the near and far planes in OpenGL clip space. Both points need the
    // divide by w before their difference is a direction.
    glm::vec4 nearPoint = inverseViewProjection * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverseViewProjection * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = glm::vec3(nearPoint);
    direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace eh
