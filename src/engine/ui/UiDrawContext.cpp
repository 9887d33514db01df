#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/ui/FontAtlas.h"

namespace eh {

void UiDrawContext::BeginCanvas(const CanvasFrame& frame, const UiView& view) {
    frame_ = &frame;
    view_ = &view;
    toCanvas_ = glm::mat3(1.0f);
}

void UiDrawContext::PushVertex(glm::vec2 local, glm::vec2 uv, glm::vec2 halfSize, const ShapeStyle& style,
                               std::uint32_t color) {
    const glm::vec3 canvasPoint = toCanvas_ * glm::vec3(local, 1.0f);
    UiVertex v;
    v.clip = frame_->canvasToClip * glm::vec4(canvasPoint.x, canvasPoint.y, 0.0f, 1.0f);
    v.uv = uv;
    v.halfSize = halfSize;
    v.cornerRadius = style.cornerRadius;
    v.radialFill = style.radialFill;
    v.outline = style.outline;
    v.shape = static_cast<float>(style.shape);
    v.color = color;
    batch_.vertices.push_back(v);
}

void UiDrawContext::AddShape(const UiRect& full, const UiRect& visible, const ShapeStyle& style) {
    if (visible.size.x <= 0.0f || visible.size.y <= 0.0f || style.color.a <= 0.0f) return;
    const glm::vec2 center = full.Center();
    const glm::vec2 halfSize = full.size * 0.5f;
    const std::uint32_t color = PackColor(style.color);
    const float c = std::cos(style.rotation);
    const float s = std::sin(style.rotation);
    const glm::vec2 corners[4] = {
        visible.min, {visible.Max().x, visible.min.y}, visible.Max(), {visible.min.x, visible.Max().y}};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 offset = corner - center;
        const glm::vec2 turned(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
        PushVertex(center + turned, offset, halfSize, style, color);
    }
}

void UiDrawContext::AddText(std::string_view text, const TextStyle& style, const UiRect& box) {
    if (!font_ || text.empty()) return;
    glyphs_.clear();
    layout_.Layout(*font_, text, style, box.size, frame_->rasterScale, glyphs_);
    ShapeStyle glyphStyle;
    glyphStyle.shape = UiShape::Glyph;
    for (const PlacedGlyph& g : glyphs_) {
        const std::uint32_t color = PackColor(g.color);
        if ((color >> 24) == 0) continue;
        const glm::vec2 min = box.min + g.min;
        const glm::vec2 max = box.min + g.max;
        // The atlas stores rows top-down; quads go bottom-left, bottom-right, top-right, top-left.
        PushVertex(min, {g.uvMin.x, g.uvMax.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex({max.x, min.y}, {g.uvMax.x, g.uvMax.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex(max, {g.uvMax.x, g.uvMin.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex({min.x, max.y}, {g.uvMin.x, g.uvMin.y}, glm::vec2(0.0f), glyphStyle, color);
    }
}

}  // namespace eh
