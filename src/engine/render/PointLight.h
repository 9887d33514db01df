#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/render/LiveList.h"
#include "engine/runtime/Component.h"

namespace eh {

class Scene;

// A small light that shines all around its node (a torch, a fire) and fades out at `range`. Only
// the lights nearest the camera are drawn; an enabled light with intensity 0 gives nothing.
class PointLight : public Component, public LiveList<PointLight>::Entry {
public:
    ~PointLight() override;

    glm::vec3 color{1.0f, 0.7f, 0.4f};
    float intensity = 1.0f;
    float range = 6.0f;

    void OnEnable() override;
    void OnDisable() override;
};

// The point lights a frame draws: the live ones of the scene nearest to a point, at most kMax.
struct PointLightSet {
    static constexpr int kMax = 8;
    std::array<glm::vec4, kMax> positionRange{};  // xyz, range
    std::array<glm::vec3, kMax> color{};          // colour times intensity
    int count = 0;

    static PointLightSet Nearest(const Scene& scene, const glm::vec3& to);
};

}  // namespace eh
