#pragma once

#include "engine/render/DrawList.h"

namespace eh {

class Scene;
class Primitive;
class BillboardSet;

// Collects the scene's live, visible primitives (grouped by mesh kind) and sprites into a draw list.
class DrawListBuilder {
public:
    static void Build(const Scene& scene, DrawList& out);

private:
    static void AddPrimitive(const Primitive& primitive, DrawList& out);
    static void AddSprites(const BillboardSet& set, DrawList& out);
};

}  // namespace eh
