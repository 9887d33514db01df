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

// The instances of one mesh kind, uploaded in this order to one buffer: the shadow pass draws the
// first two groups, the camera pass the last two.
struct MeshBatch {
    std::vector<MeshInstance> shadowOnly;     // casters outside the view whose shadows may reach it
    std::vector<MeshInstance> shadowAndView;  // casters in view
    std::vector<MeshInstance> viewOnly;       // in view, casting no shadow
    std::size_t Count() const { return shadowOnly.size() + shadowAndView.size() + viewOnly.size(); }
    std::size_t ShadowCount() const { return shadowOnly.size() + shadowAndView.size(); }
    std::size_t ViewCount() const { return shadowAndView.size() + viewOnly.size(); }
};

// Everything one frame draws, built on the CPU without a GL context. Cleared and refilled every
// frame; the vectors keep their capacity so that a warm frame allocates nothing.
struct DrawList {
    std::array<MeshBatch, kMeshKindCount> batches;
    std::vector<SpriteInstance> alphaSprites;
    std::vector<SpriteInstance> additiveSprites;
    // Bounds of the shadow casters' positions, for fitting the shadow map (empty when min > max).
    glm::vec3 casterMin{0.0f}, casterMax{0.0f};
    std::size_t culled = 0;  // primitives left out as invisible this frame

    void Clear();
    std::size_t InstanceCount() const;
    bool HasCasters() const { return casterMin.x <= casterMax.x; }
};

}  // namespace eh
