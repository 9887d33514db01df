#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/ShaderProgram.h"

namespace eh {

class FontAtlas;
struct UiBatch;

// Draws a UI batch with one shader and one draw call: solid, rounded, outlined and radially filled
// shapes from their distance fields, glyphs from the font atlas (uploaded as it grows). Buffers grow
// to the largest batch seen and are reused: no allocation in a warm frame. Needs a current GL
// context for its whole life; throws std::runtime_error if the shader does not build.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const UiBatch& batch, FontAtlas* font);
    int LastDrawCalls() const { return drawCalls_; }

private:
    void UploadAtlas(FontAtlas& font);
    void EnsureCapacity(std::size_t quads);

    ShaderProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned texture_ = 0;
    std::size_t quadCapacity_ = 0;
    const FontAtlas* uploadedFont_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace eh
