#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/LiveList.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/runtime/Component.h"

namespace eh {

class Node;

// A solid shape drawn at its node's transform: the building block of every body in the game.
// Material parameters by name for effects and tweens: "dissolve" (0 solid .. 1 gone, a dithered
// fade), "emission" (how much of the colour glows regardless of light), colours "color" and
// "emissive" (light the surface gives off by itself).
class Primitive : public Component, public LiveList<Primitive>::Entry {
public:
    Primitive() = default;
    explicit Primitive(PrimitiveShape shapeValue, glm::vec3 sizeValue = glm::vec3(1.0f),
                       glm::vec4 colorValue = glm::vec4(1.0f))
        : shape(shapeValue), size(sizeValue), color(colorValue) {}
    ~Primitive() override;

    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};  // the box the shape fills, in the node's local units
    glm::vec4 color{1.0f};
    glm::vec3 emissive{0.0f};
    float emission = 0.0f;
    float dissolve = 0.0f;
    bool castShadow = true;
    bool visible = true;
    std::uint32_t seed = 0;  // picks the rock variant

    // Named material parameters; unknown names are ignored (and read as 0 / black).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
};

// A new child of the parent, placed at `at`, that carries one primitive: a part of a built body.
Node* AddPrimitivePart(Node& parent, const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
                       glm::vec4 colour);

}  // namespace eh
