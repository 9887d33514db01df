/*
 * Draws a list of sprites with one instanced call: four shared corners from a fixed buffer, and
 * one SpriteInstance per sprite from a buffer refilled on every draw. The constructor records both
 * layouts in the vertex array, so Draw only uploads and binds. The program, its uniforms and the
 * blend state must be set by the caller beforehand.
 */
#include "engine/render/SpriteBatchRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace eh {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}
}  // namespace

SpriteBatchRenderer::SpriteBatchRenderer() {
    // Ordered for a triangle strip: bottom left, bottom right, top left, top right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &cornerBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t offsets[] = {offsetof(SpriteInstance, positionSize), offsetof(SpriteInstance, color),
                                   offsetof(SpriteInstance, rotationShape)};
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), Offset(offsets[i]));
        // Advances the attribute once per sprite instead of once per vertex.
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
}

SpriteBatchRenderer::~SpriteBatchRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteBatchRenderer::Draw(const std::vector<SpriteInstance>& sprites) {
    if (sprites.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Capacity never shrinks and at least doubles when exceeded: 300 sprites allocate 300 slots,
    // and 400 later allocate 600.
    if (sprites.size() > capacity_) capacity_ = std::max({sprites.size(), capacity_ * 2, std::size_t{256}});
    // Passing null gives the buffer fresh storage, so the upload need not wait for draws still
    // reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(SpriteInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance)),
                    sprites.data());
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
}

}  // namespace eh
