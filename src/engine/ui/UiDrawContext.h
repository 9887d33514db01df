#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/CanvasFrame.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiView.h"

namespace eh {

class FontAtlas;

// How a shape is drawn into a quad.
struct ShapeStyle {
    UiShape shape = UiShape::RoundedRect;
    Color color = Colors::White;
    float cornerRadius = 0.0f;
    float outline = 0.0f;
    float radialFill = 1.0f;
    float rotation = 0.0f;  // radians about the shape's centre (arrows)
};

// What a widget draws with: the canvas it is on, its placement, and the batch it appends to.
class UiDrawContext {
public:
    UiDrawContext(UiBatch& batch, FontAtlas* font, TextLayout& layout, std::vector<PlacedGlyph>& glyphScratch)
        : batch_(batch), font_(font), layout_(layout), glyphs_(glyphScratch) {}

    void BeginCanvas(const CanvasFrame& frame, const UiView& view);
    void SetWidgetTransform(const glm::mat3& toCanvas);

    const UiView& View() const { return *view_; }
    const CanvasFrame& Frame() const { return *frame_; }

    // Draws `shape` filling `full`, but only the part inside `visible` (fills crop, they do not squash).
    void AddShape(const UiRect& full, const UiRect& visible, const ShapeStyle& style);
    void AddShape(const UiRect& rect, const ShapeStyle& style) { AddShape(rect, rect, style); }
    void AddText(std::string_view text, const TextStyle& style, const UiRect& box);

    // For widgets that keep their laid-out glyphs between frames: the font's generation (a change
    // means earlier layouts are stale), laying out at this canvas's raster scale, and drawing.
    bool HasFont() const { return font_ != nullptr; }
    std::uint32_t FontGeneration() const;
    void LayoutText(std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                    std::vector<PlacedGlyph>& out);
    void AddGlyphs(const std::vector<PlacedGlyph>& glyphs, glm::vec2 origin);

private:
    void PushVertex(glm::vec2 canvasPoint, glm::vec2 uv, glm::vec2 halfSize, const ShapeStyle& style,
                    std::uint32_t color);

    UiBatch& batch_;
    FontAtlas* font_;
    TextLayout& layout_;
    std::vector<PlacedGlyph>& glyphs_;
    const CanvasFrame* frame_ = nullptr;
    const UiView* view_ = nullptr;
    glm::mat4 toClip_{1.0f};  // the widget's own space to clip space
};

}  // namespace eh
