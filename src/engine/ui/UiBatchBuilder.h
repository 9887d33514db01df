#pragma once

#include <vector>

#include "engine/ui/CanvasFrame.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiView.h"

namespace eh {

class FontAtlas;
class Scene;

// Turns the visible widgets of every live canvas of a scene into one batch of quads, in drawing order.
// Needs no GL context; without a font, texts are left out. Keeps its scratch space: a warm build
// allocates nothing.
class UiBatchBuilder {
public:
    explicit UiBatchBuilder(FontAtlas* font = nullptr) : font_(font) {}
    void SetFont(FontAtlas* font) { font_ = font; }

    void Build(const Scene& scene, const UiView& view, UiBatch& out);

private:
    void BuildOnce(const Scene& scene, const UiView& view, UiBatch& out);

    FontAtlas* font_;
    std::vector<CanvasFrame> frames_;
    TextLayout layout_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace eh
