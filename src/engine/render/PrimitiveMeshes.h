#pragma once

#include <cstdint>

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveShape.h"

namespace eh {

// The procedural meshes of the primitive shapes. Each fills the box from -0.5 to 0.5 on every axis
// (the plane lies at y = 0), so a primitive's size is its bounding box. Shapes whose natural
// proportions are not a cube are stretched to it: a capsule looks round at size (1, 2, 1), a torus
// at (1, 0.3, 1).
MeshData BuildShapeMesh(PrimitiveShape shape);
// A low-poly irregular rock; the same seed gives the same rock.
MeshData BuildRockMesh(std::uint32_t seed);
// The mesh of one of the renderer's mesh kinds (see MeshKindOf).
MeshData BuildMeshKind(int meshKind);

}  // namespace eh
