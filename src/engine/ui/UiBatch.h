#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eh {

enum class UiShape : std::uint8_t { Glyph = 0, RoundedRect = 1, Triangle = 2 };

// One corner of a UI quad, as the UI shader reads it. Shapes are drawn from their signed distance in
// the fragment shader, so rounded corners, outlines and radial fills need no extra geometry.
struct UiVertex {
    glm::vec4 clip;       // clip-space position (screen and world canvases share one pipeline)
    glm::vec2 uv;         // atlas uv for glyphs; position from the shape's centre otherwise
    glm::vec2 halfSize;   // of the whole shape, canvas units
    float cornerRadius;   // RoundedRect: corner radius
    float radialFill;     // 1 = whole shape; less shows a clockwise sector from 12 o'clock
    float outline;        // 0 = filled; otherwise the width of the outline
    float shape;          // UiShape
    std::uint32_t color;  // RGBA8
};

// Every quad of one frame's UI, four vertices per quad, in drawing order. Cleared and refilled each
// frame; keeps its capacity.
struct UiBatch {
    std::vector<UiVertex> vertices;

    void Clear() { vertices.clear(); }
    std::size_t QuadCount() const { return vertices.size() / 4; }
};

}  // namespace eh
