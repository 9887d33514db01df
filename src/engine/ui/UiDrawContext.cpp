#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/ui/FontAtlas.h"

namespace eh {

void UiDrawContext::BeginCanvas(const CanvasFrame& frame, const UiView& view) {
    frame_ = &frame;
    view_ = &view;
    toClip_ = frame.canvasToClip;
}

void UiDrawContext::SetWidgetTransform(const glm::mat3& toCanvas) {
    glm::mat4 embedded(1.0f);
    embedded[0] = glm::vec4(toCanvas[0].x, toCanvas[0].y, 0.0f, 0.0f);
    embedded[1] = glm::vec4(toCanvas[1].x, toCanvas[1].y, 0.0f, 0.0f);
    embedded[3] = glm::vec4(toCanvas[2].x, toCanvas[2].y, 0.0f, 1.0f);
    toClip_ = frame_->canvasToClip * embedded;
}

std::uint32_t UiDrawContext::FontGeneration() const {
    return font_ ? font_->Generation() : 0;
}

void UiDrawContext::PushVertex(glm::vec2 local, glm::vec2 uv, glm::vec2 halfSize, const ShapeStyle& style,
                               std::uint32_t color) {
    UiVertex v;
    v.clip = toClip_ * glm::vec4(local, 0.0f, 1.0f);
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

void UiDrawContext::LayoutText(std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                               std::vector<PlacedGlyph>& out) {
    out.clear();
    if (!font_ || text.empty()) return;
    layout_.Layout(*font_, text, style, boxSize, frame_->rasterScale, out);
}

void UiDrawContext::AddGlyphs(const std::vector<PlacedGlyph>& glyphs, glm::vec2 origin) {
    ShapeStyle glyphStyle;
    glyphStyle.shape = UiShape::Glyph;
    for (const PlacedGlyph& g : glyphs) {
        const std::uint32_t color = g.color;
        if ((color >> 24) == 0) continue;
        const glm::vec2 min = origin + g.min;
        const glm::vec2 max = origin + g.max;
        // The atlas stores rows top-down; quads go bottom-left, bottom-right, top-right, top-left.
        PushVertex(min, {g.uvMin.x, g.uvMax.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex({max.x, min.y}, {g.uvMax.x, g.uvMax.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex(max, {g.uvMax.x, g.uvMin.y}, glm::vec2(0.0f), glyphStyle, color);
        PushVertex({min.x, max.y}, {g.uvMin.x, g.uvMin.y}, glm::vec2(0.0f), glyphStyle, color);
    }
}

void UiDrawContext::AddText(std::string_view text, const TextStyle& style, const UiRect& box) {
    LayoutText(text, style, box.size, glyphs_);
    AddGlyphs(glyphs_, box.min);
}

}  // namespace eh
