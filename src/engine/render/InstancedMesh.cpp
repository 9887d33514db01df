#include "engine/render/InstancedMesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

namespace eh {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

void InstanceAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(offset));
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

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(2 + column, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
    InstanceAttribute(6, offsetof(MeshInstance, color));
    InstanceAttribute(7, offsetof(MeshInstance, glow));
    glBindVertexArray(0);
}

InstancedMesh::~InstancedMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void InstancedMesh::Upload(const MeshBatch& batch) {
    const std::size_t count = batch.Count();
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (count > capacity_) capacity_ = std::max({count, capacity_ * 2, std::size_t{64}});
    // Orphaning the old storage lets the driver keep drawing last frame's instances meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    const std::size_t casterBytes = batch.casters.size() * sizeof(MeshInstance);
    if (!batch.casters.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(casterBytes), batch.casters.data());
    if (!batch.others.empty())
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(casterBytes),
                        static_cast<GLsizeiptr>(batch.others.size() * sizeof(MeshInstance)),
                        batch.others.data());
}

void InstancedMesh::Draw(std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}

}  // namespace eh
