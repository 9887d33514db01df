#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/MeshData.h"

namespace eh {

// A mesh on the GPU with an instance buffer that is reused from frame to frame (grown, never
// shrunk). Needs a current GL context.
class InstancedMesh {
public:
    explicit InstancedMesh(const MeshData& mesh);
    ~InstancedMesh();
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    // Writes the batch's groups, in order, to the instance buffer.
    void Upload(const MeshBatch& batch);
    // Draws `count` uploaded instances from the `first`.
    void Draw(std::size_t first, std::size_t count);

private:
    void BindInstanceAttributes(std::size_t first);

    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    int indexCount_ = 0;
    std::size_t capacity_ = 0;
    std::size_t boundFirst_ = 0;
};

}  // namespace eh
