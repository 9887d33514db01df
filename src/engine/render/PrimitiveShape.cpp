/*
 * Maps shapes to mesh kinds and to names and back. The name table is indexed by the enum's value,
 * so both must keep the same order.
 */
#include "engine/render/PrimitiveShape.h"

#include <array>
#include <cctype>

namespace eh {

namespace {
constexpr std::array<std::string_view, kPrimitiveShapeCount> kNames = {
    "Box", "Cylinder", "Cone", "Sphere", "Rock", "Plane", "Capsule", "Torus"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Needed before the loop, which indexes b by a's length.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// Closes the gap Rock leaves: Plane (5) becomes kind 4 and Torus (7) kind 6. Rocks follow from 7,
// so seed 10 gives 7 + 10 % 8 = 9.
int MeshKindOf(PrimitiveShape shape, std::uint32_t seed) {
    const int index = static_cast<int>(shape);
    const int rock = static_cast<int>(PrimitiveShape::Rock);
    if (index < rock) return index;
    if (index > rock) return index - 1;
    return kPrimitiveShapeCount - 1 + static_cast<int>(seed % kRockVariantCount);
}

// The shape must be a real enumerator, as the index is not checked.
std::string_view ShapeName(PrimitiveShape shape) {
    return kNames[static_cast<std::size_t>(shape)];
}

// `out` is left untouched when no name matches.
bool TryParse(std::string_view name, PrimitiveShape& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(name, kNames[i])) {
            out = static_cast<PrimitiveShape>(i);
            return true;
        }
    }
    return false;
}

}  // namespace eh
