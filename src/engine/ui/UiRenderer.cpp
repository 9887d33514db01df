/*
 * Draws a batch of UI quads through OpenGL with one shader and one indexed draw call. The
 * constructor sets up the vertex layout and a font texture; Draw then refreshes the atlas, grows
 * the buffers if needed, streams the vertices and puts back the depth, cull and blend switches it
 * found. The shader picks glyph or shape per quad from the vertex data, which is why both kinds
 * can share a call.
 */
#include "engine/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiBatch.h"

namespace eh {

namespace {

// Positions arrive already in clip space, so there is no matrix here. The parameters are flat
// because they hold per-quad settings such as the shape number, which must not be interpolated.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aParams;  // corner radius, radial fill, outline, shape
layout(location = 4) in vec4 aColor;
out vec2 vUv;
out vec2 vHalfSize;
flat out vec4 vParams;
out vec4 vColor;
void main() {
    vUv = aUv;
    vHalfSize = aHalfSize;
    vParams = aParams;
    vColor = aColor;
    gl_Position = aClip;
}
)";

// Shape 0 samples the atlas at vUv; for other shapes vUv is the position from the quad's centre
// and d is a signed distance, negative inside. An outline of width 4 keeps the band from d = -4 to
// 0: d = -2 becomes -2 and stays, d = -5 becomes 1 and is dropped. The edge fades over about one
// pixel, with alpha 0.5 at d = 0. The radial angle starts at +y and grows toward +x, so a fill of
// 0.25 keeps the quarter between those axes.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec2 vHalfSize;
flat in vec4 vParams;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    radius = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// A triangle pointing along +x that fills its box.
float Arrow(vec2 p, vec2 halfSize) {
    vec2 tip = vec2(halfSize.x, 0.0);
    vec2 n = normalize(vec2(halfSize.y, 2.0 * halfSize.x));
    float upper = dot(p - tip, n);
    float lower = dot(p - tip, vec2(n.x, -n.y));
    return max(-halfSize.x - p.x, max(upper, lower));
}

void main() {
    int shape = int(vParams.w + 0.5);
    if (shape == 0) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
        return;
    }
    float d = shape == 2 ? Arrow(vUv, vHalfSize) : RoundedBox(vUv, vHalfSize, vParams.x);
    if (vParams.z > 0.0) d = abs(d + vParams.z * 0.5) - vParams.z * 0.5;
    float aa = max(fwidth(d), 1e-4);
    float alpha = clamp(0.5 - d / aa, 0.0, 1.0);
    if (vParams.y < 1.0) {
        float angle = atan(vUv.x, vUv.y);
        if (angle < 0.0) angle += 6.28318531;
        if (angle > vParams.y * 6.28318531) discard;
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

void VertexAttribute(GLuint index, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

UiRenderer::UiRenderer() : program_(kVertexShader, kFragmentShader, "ui") {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    VertexAttribute(0, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
    VertexAttribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    VertexAttribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, halfSize));
    // Reads four floats in a row starting at cornerRadius, so the fields behind aParams must stay
    // adjacent and in the shader's order.
    VertexAttribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, cornerRadius));
    // Normalized, so the shader sees bytes 0 to 255 as 0.0 to 1.0.
    VertexAttribute(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    glBindVertexArray(0);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One texel of storage makes the texture complete before a font is uploaded, for batches drawn
    // without one.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &texture_);
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::UploadAtlas(FontAtlas& font) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Atlas rows are packed one byte per pixel, so a width that is not a multiple of four would be
    // read skewed under the default alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const FontAtlas::RowRange rows = font.TakeDirtyRows();
    // A different font needs new storage and a full upload; the same font sends just its changed
    // rows. With a width of 512 and rows 10 to 14 (end excluded), four rows go up from byte 5120.
    if (uploadedFont_ != &font) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.Width(), font.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font.Pixels());
        uploadedFont_ = &font;
    } else if (rows.first < rows.last) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, font.Width(), rows.last - rows.first, GL_RED,
                        GL_UNSIGNED_BYTE,
                        font.Pixels() + static_cast<std::ptrdiff_t>(rows.first) * font.Width());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Doubles from 256 until the request fits, so 300 quads give room for 512, with 3072 indices and
// 2048 vertices. Capacity never shrinks.
void UiRenderer::EnsureCapacity(std::size_t quads) {
    if (quads <= quadCapacity_) return;
    std::size_t capacity = quadCapacity_ ? quadCapacity_ : 256;
    while (capacity < quads)
        capacity *= 2;
    std::vector<std::uint32_t> indices(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        const std::uint32_t base = q * 4;
        // Two triangles share the diagonal from corner 0 to corner 2, so a quad's four vertices
        // must run around its outline. Quad 2 gets 8, 9, 10, 8, 10, 11.
        const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q) * 6);
    }
    // The index buffer binding is part of the vertex array's state, so the array is bound first;
    // otherwise the binding would land in whichever array was current.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Reserves space without data; Draw fills the used part on each call.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * 4 * sizeof(UiVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    quadCapacity_ = capacity;
}

void UiRenderer::Draw(const UiBatch& batch, FontAtlas* font) {
    drawCalls_ = 0;
    const std::size_t quads = batch.QuadCount();
    if (quads == 0) return;
    if (font) UploadAtlas(*font);
    EnsureCapacity(quads);

    const GLboolean depthWasOn = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cullWasOn = glIsEnabled(GL_CULL_FACE);
    const GLboolean blendWasOn = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    glUniform1i(program_.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                    batch.vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    drawCalls_ = 1;
    glBindVertexArray(0);

    if (depthWasOn) glEnable(GL_DEPTH_TEST);
    if (cullWasOn) glEnable(GL_CULL_FACE);
    if (!blendWasOn) glDisable(GL_BLEND);
}

}  // namespace eh
