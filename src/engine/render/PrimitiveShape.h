#pragma once

#include <cstdint>
#include <string_view>

namespace eh {

// The procedural shapes bodies are built from. Each fills the box of its primitive's size, centred on
// the node (the plane lies flat in that box's middle).
enum class PrimitiveShape : std::uint8_t { Box, Cylinder, Cone, Sphere, Rock, Plane, Capsule, Torus };

inline constexpr int kPrimitiveShapeCount = 8;
// Rocks come in this many seeded variants; a primitive's seed picks one.
inline constexpr int kRockVariantCount = 8;
// Every mesh the renderer draws: the shapes other than Rock, then the rock variants.
inline constexpr int kMeshKindCount = kPrimitiveShapeCount - 1 + kRockVariantCount;

// The mesh kind a shape (and, for rocks, a seed) is drawn with.
int MeshKindOf(PrimitiveShape shape, std::uint32_t seed);

std::string_view ShapeName(PrimitiveShape shape);
// Case-insensitive ("box", "Box").
bool TryParse(std::string_view name, PrimitiveShape& out);
inline std::string_view EnumTypeName(PrimitiveShape) {
    return "primitive shape";
}

}  // namespace eh
