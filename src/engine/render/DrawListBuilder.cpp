/*
 * Turns a scene's live primitives and billboard sets into the instance lists for one frame. Build
 * clears the list, walks the two global live lists, skips components of other scenes and hands the
 * rest to AddPrimitive or AddSprites. Primitives are grouped by mesh kind and by the passes that
 * need them, while sprites are split by blend mode and are not tested against the culling volumes.
 */
#include "engine/render/DrawListBuilder.h"

#include <cmath>
#include <limits>

#include "engine/render/BillboardSet.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"

namespace eh {

void DrawList::Clear() {
    for (MeshBatch& b : batches) {
        b.shadowOnly.clear();
        b.shadowAndView.clear();
        b.viewOnly.clear();
    }
    culled = 0;
    alphaSprites.clear();
    additiveSprites.clear();
    // The inverted box means empty: the first caster's position replaces both corners, and until
    // then HasCasters sees min.x above max.x.
    casterMin = glm::vec3(std::numeric_limits<float>::max());
    casterMax = glm::vec3(std::numeric_limits<float>::lowest());
}

std::size_t DrawList::InstanceCount() const {
    std::size_t n = 0;
    for (const MeshBatch& b : batches)
        n += b.Count();
    return n;
}

void DrawListBuilder::Build(const Scene& scene, DrawList& out, const FrameCulling* culling) {
    out.Clear();
    for (const Primitive* p : LiveList<Primitive>::Items())
        if (&p->GetScene() == &scene) AddPrimitive(*p, out, culling);
    for (const BillboardSet* set : LiveList<BillboardSet>::Items())
        if (&set->GetScene() == &scene) AddSprites(*set, out);
}

void DrawListBuilder::AddPrimitive(const Primitive& p, DrawList& out, const FrameCulling* culling) {
    if (!p.visible || p.GetNode().IsDestroyed()) return;
    // Colour alpha and dissolve both fade the surface out by dithering.
    const float dissolve = 1.0f - (1.0f - p.dissolve) * p.color.a;
    // With p.dissolve 0.5 and alpha 0.5 the result is 1 - 0.5 * 0.5 = 0.75. An alpha of 0 gives 1,
    // and the primitive is dropped here without counting as culled.
    if (dissolve >= 1.0f) return;

    MeshInstance instance;
    instance.model = p.GetNode().WorldMatrix();
    // Scaling the three basis columns applies the size in the node's own space, before its
    // rotation, and leaves the translation in column 3 alone.
    instance.model[0] *= p.size.x;
    instance.model[1] *= p.size.y;
    instance.model[2] *= p.size.z;
    instance.color = glm::vec4(glm::vec3(p.color), 1.0f);
    // An alpha above 1 can make dissolve negative, so it is clamped to the solid end.
    instance.glow = glm::vec4(p.emissive + glm::vec3(p.color) * p.emission, glm::max(dissolve, 0.0f));

    bool inView = true, inShadow = p.castShadow;
    if (culling) {
        // Every mesh fills the unit box, so half the box's diagonal bounds it.
        const glm::vec3 centre(instance.model[3]);
        // The column lengths already include node scale and size: lengths 2, 1 and 2 give 0.5 *
        // sqrt(4 + 1 + 4) = 1.5.
        const float radius =
            0.5f * std::sqrt(glm::dot(glm::vec3(instance.model[0]), glm::vec3(instance.model[0])) +
                             glm::dot(glm::vec3(instance.model[1]), glm::vec3(instance.model[1])) +
                             glm::dot(glm::vec3(instance.model[2]), glm::vec3(instance.model[2])));
        inView = culling->view.IntersectsSphere(centre, radius);
        inShadow = inShadow && culling->shadows && culling->shadow.IntersectsSphere(centre, radius);
    }
    MeshBatch& batch = out.batches[static_cast<std::size_t>(MeshKindOf(p.shape, p.seed))];
    // Without culling inView stays true, so every caster lands in shadowAndView and the rest in
    // viewOnly.
    if (inShadow) {
        (inView ? batch.shadowAndView : batch.shadowOnly).push_back(instance);
        const glm::vec3 position(instance.model[3]);
        // Casters outside the view widen these bounds too, because the shadow pass draws them as
        // well.
        out.casterMin = glm::min(out.casterMin, position);
        out.casterMax = glm::max(out.casterMax, position);
    } else if (inView) {
        batch.viewOnly.push_back(instance);
    } else {
        ++out.culled;
    }
}

void DrawListBuilder::AddSprites(const BillboardSet& set, DrawList& out) {
    std::vector<SpriteInstance>& target = set.additive ? out.additiveSprites : out.alphaSprites;
    for (const Sprite& s : set.sprites) {
        if (s.color.a <= 0.0f || s.size <= 0.0f) continue;
        target.push_back({glm::vec4(s.position, s.size), s.color,
                          glm::vec4(s.rotation, static_cast<float>(s.shape), 0.0f, 0.0f)});
    }
}

}  // namespace eh
