#include <cmath>
#include <cstdint>

#include "engine/render/Primitive.h"
#include "game/core/SceneBuilder.h"

namespace eh {

namespace {

glm::vec3 ReadSize(const DataNode& node) {
    const glm::vec3 size = node.IsNumber() ? glm::vec3(node.Float()) : node.Vec3();
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) node.Fail("a size cannot be negative");
    if (size.x == 0.0f || size.y == 0.0f || size.z == 0.0f) node.Fail("a size cannot be zero");
    return size;
}

float ReadFraction(const DataNode& node) {
    const float value = node.Float();
    if (value < 0.0f || value > 1.0f) node.Fail("expected a value from 0 to 1");
    return value;
}

// Rocks without an authored seed still differ from their neighbours, the same way every run.
std::uint32_t SeedFromPlace(const glm::vec3& position) {
    std::uint32_t h = 2166136261u;
    for (int axis = 0; axis < 3; ++axis) {
        h ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(position[axis] * 10.0f)));
        h *= 16777619u;
    }
    return h ^ (h >> 13);
}

// "Primitive": { "shape": "box", "size": [x, y, z] or s, "color": "#RRGGBB",
//                "emissive": "#RRGGBB" (its own light) or a number (how much of its colour glows),
//                "castShadow": true, "visible": true, "dissolve": 0, "seed": n (rocks) }
void BuildPrimitive(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({"shape", "size", "color", "emissive", "castShadow", "visible", "dissolve", "seed"});
    auto* primitive = node.AddComponent<Primitive>();
    primitive->shape = settings.Enum<PrimitiveShape>("shape", PrimitiveShape::Box);
    if (auto size = settings.Find("size")) primitive->size = ReadSize(*size);
    if (auto color = settings.Find("color")) primitive->color = color->Color();
    if (auto emissive = settings.Find("emissive")) {
        if (emissive->IsNumber())
            primitive->emission = emissive->Float();
        else
            primitive->emissive = glm::vec3(emissive->Color());
    }
    primitive->castShadow = settings.Bool("castShadow", true);
    primitive->visible = settings.Bool("visible", true);
    if (auto dissolve = settings.Find("dissolve")) primitive->dissolve = ReadFraction(*dissolve);
    if (auto seed = settings.Find("seed")) {
        const int value = seed->Int();
        if (value < 0) seed->Fail("a seed cannot be negative");
        primitive->seed = static_cast<std::uint32_t>(value);
    } else {
        primitive->seed = SeedFromPlace(node.Position());
    }
}

}  // namespace

void RegisterPresentationKinds() {
    SceneBuilder::RegisterKind("Primitive", BuildPrimitive);
}

}  // namespace eh
