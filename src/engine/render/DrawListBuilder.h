#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"

namespace eh {

class Scene;
class Primitive;
class BillboardSet;

// Collects the scene's live, visible primitives (grouped by mesh kind) and sprites into a draw list.
// With culling, primitives outside the camera's and the shadow's volumes are left out.
class DrawListBuilder {
public:
    static void Build(const Scene& scene, DrawList& out, const FrameCulling* culling = nullptr);

private:
    static void AddPrimitive(const Primitive& primitive, DrawList& out, const FrameCulling* culling);
    static void AddSprites(const BillboardSet& set, DrawList& out);
};

}  // namespace eh
