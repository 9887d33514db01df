#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/PrimitiveShape.h"

namespace eh {

// One primitive as the GPU draws it (the layout of the instance buffer).
struct MeshInstance {
    glm::mat4 model;  // node transform times the primitive's size
    glm::vec4 color;  // rgb, a unused (opacity is in `glow.a`)
    glm::vec4 glow;   // rgb: light given off; a: dissolve 0 (solid) .. 1 (gone)
};

// One sprite as the GPU draws it.
struct SpriteInstance {
    glm::vec4 positionSize;  // xyz, size
    glm::vec4 color;
    glm::vec4 rotationShape;  // x: radians, y: shape index
};

// The instances of one mesh kind: those that cast shadows first, so that the shadow pass draws a
// prefix of the same buffer.
struct MeshBatch {
    std::vector<MeshInstance> casters;
    std::vector<MeshInstance> others;
    std::size_t Count() const { return casters.size() + others.size(); }
};

// Everything one frame draws, built on the CPU without a GL context. Cleared and refilled every
// frame; the vectors keep their capacity so that a warm frame allocates nothing.
struct DrawList {
    std::array<MeshBatch, kMeshKindCount> batches;
    std::vector<SpriteInstance> alphaSprites;
    std::vector<SpriteInstance> additiveSprites;
    // Bounds of the shadow casters' positions, for fitting the shadow map (empty when min > max).
    glm::vec3 casterMin{0.0f}, casterMax{0.0f};

    void Clear();
    std::size_t InstanceCount() const;
    bool HasCasters() const { return casterMin.x <= casterMax.x; }
};

}  // namespace eh
