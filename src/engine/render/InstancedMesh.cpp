/*
 * Keeps one mesh and a growable buffer of its instances on the GPU. The constructor records the
 * vertex layout in a vertex array; each frame Upload fills the instance buffer with a batch, and
 * Draw then renders a range of it. Upload has to come before the Draw calls that use its
 * instances, and a range is chosen by moving the instance attributes, whose current start is
 * remembered in boundFirst_.
 */
#include "engine/render/InstancedMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace eh {

namespace {
// GL takes a byte offset into the bound buffer through a pointer parameter.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Captures whichever buffer is bound to GL_ARRAY_BUFFER, so the instance buffer must be bound
// before the call, along with the vertex array.
void InstanceAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}
}  // namespace

InstancedMesh::InstancedMesh(const MeshData& mesh) : indexCount_(static_cast<int>(mesh.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vao_);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));

    // The vertex array also records the element buffer binding, so this must happen while vao_ is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Starting at instance 0 matches the initial boundFirst_; the buffer needs no storage yet for
    // its layout to be recorded.
    BindInstanceAttributes(0);
    glBindVertexArray(0);
}

void InstancedMesh::BindInstanceAttributes(std::size_t first) {
    const std::size_t base = first * sizeof(MeshInstance);
    // A mat4 attribute takes four vec4 locations, here 2 to 5, one for each column.
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(2 + column, base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    InstanceAttribute(6, base + offsetof(MeshInstance, color));
    InstanceAttribute(7, base + offsetof(MeshInstance, glow));
}

InstancedMesh::~InstancedMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void InstancedMesh::Upload(const MeshBatch& batch) {
    const std::size_t count = batch.Count();
    // The buffer keeps its old contents here, which is harmless because an empty batch has zero
    // counts and Draw returns early for them.
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Doubling keeps reallocations rare: 10 instances give a capacity of 64, 65 then give 128, and
    // 300 after that give exactly 300.
    if (count > capacity_) capacity_ = std::max({count, capacity_ * 2, std::size_t{64}});
    // Orphaning the old storage lets the driver keep drawing last frame's instances meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    // The groups lie end to end, so the shadow pass can draw from 0 and the camera pass from
    // shadowOnly.size(), sharing the middle group.
    std::size_t offset = 0;
    for (const std::vector<MeshInstance>* group :
         {&batch.shadowOnly, &batch.shadowAndView, &batch.viewOnly}) {
        if (group->empty()) continue;
        const std::size_t bytes = group->size() * sizeof(MeshInstance);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                        group->data());
        offset += bytes;
    }
}

void InstancedMesh::Draw(std::size_t first, std::size_t count) {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // The vertex array remembers its offsets between calls, so they are set again only when the
    // start changes.
    if (first != boundFirst_) {
        // GL 3.3 has no base instance: point the instance attributes at the first one instead.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        BindInstanceAttributes(first);
        boundFirst_ = first;
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}

}  // namespace eh
