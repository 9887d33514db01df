#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

enum class SpriteShape : std::uint8_t { SoftDot, Disc, Square, Spark };

// One camera-facing sprite, in world space.
struct Sprite {
    glm::vec3 position{0.0f};
    float size = 1.0f;  // width and height in world units
    glm::vec4 color{1.0f};
    float rotation = 0.0f;  // radians, around the view axis
    SpriteShape shape = SpriteShape::SoftDot;
};

// A batch of sprites that its owner (a particle system) rewrites whenever it likes; the renderer
// draws every live set after the solid geometry, blended, without writing depth.
class BillboardSet : public Component, public LiveList<BillboardSet>::Entry {
public:
    ~BillboardSet() override;

    std::vector<Sprite> sprites;
    bool additive = false;  // glows add light; otherwise alpha blending

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
