/*
 * Keeps colliders in a Bullet collision world, reports their trigger overlaps and answers ray,
 * sweep and overlap queries. Add gives each collider a slot whose index is also the Bullet
 * object's user index, which leads back from hits and contacts to colliders. Moves are only noted
 * in movedSlots; Step and the queries sync them before they test anything. Step then finds
 * touching pairs, compares them with those of the last step and delivers enter, stay and exit
 * reports last, since handlers may change the world. A slot's generation, raised on removal, keeps
 * reports from reaching a later user of that slot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayeredBroadphase.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

namespace {

// Each volume's mask has this bit (see MaskOf), so a volume never turns a query away and the
// query's own mask alone picks the layers.
constexpr int kQueryGroup = static_cast<int>(1u << kMaxPhysicsLayers);

btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}

bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Puts the smaller slot in the upper half, so that both orders give one key: slots 7 and 3 give
// 0x300000007. Sorted keys therefore run by first slot, then by second.
std::uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
int PairFirst(std::uint64_t key) {
    return static_cast<int>(key >> 32);
}
int PairSecond(std::uint64_t key) {
    return static_cast<int>(key & 0xffffffffu);
}

std::unique_ptr<btConvexShape> MakeCapsule(float radius, float height) {
    // Bullet wants the distance between the cap centres. Height 2 with radius 0.5 gives 1; a
    // height below twice the radius gives 0, which is a sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

// The capsule of the last query, kept for the next: a mover asks with the same one every time.
class QueryCapsule {
public:
    btConvexShape* For(float radius, float height) {
        if (!shape_ || radius != radius_ || height != height_) {
            shape_ = MakeCapsule(radius, height);
            radius_ = radius;
            height_ = height;
        }
        return shape_.get();
    }

private:
    std::unique_ptr<btConvexShape> shape_;
    float radius_ = 0.0f, height_ = 0.0f;
};

btTransform CapsuleTransform(const CapsuleQuery& c) {
    return btTransform(ToBt(c.rotation), ToBt(c.center));
}

struct WorldEntry {
    std::vector<std::pair<const Scene*, PhysicsWorld*>> list;
};
WorldEntry& Worlds() {
    static WorldEntry worlds;
    return worlds;
}

// Solid volumes never report to each other (movers sweep instead), and a node's own volumes never pair.
struct PairFilter : btOverlapFilterCallback {
    // Asked when a pair is about to be stored, not on each step, so a volume that changes layer or
    // trigger flag has to rejoin. Both masks must accept the other's group. The user pointer is
    // the node, so equal pointers mean two volumes of one node.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
        if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!IsTriggerObject(a) && !IsTriggerObject(b)) return false;
        return a->getUserPointer() != b->getUserPointer();
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        return hitTriggers || !IsTriggerObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    bool hitTriggers;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(std::vector<const btCollisionObject*>& found, bool hitTriggers,
                     const btCollisionObject* self)
        : found(found), hitTriggers(hitTriggers), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        return hitTriggers || !IsTriggerObject(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also gives points that are merely near; only a negative distance is real overlap.
        if (cp.getDistance() >= 0.0f) return 0;
        const btCollisionObject* other =
            w0->getCollisionObject() == query ? w1->getCollisionObject() : w0->getCollisionObject();
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
    std::vector<const btCollisionObject*>& found;
    bool hitTriggers;
    const btCollisionObject* self;
    // Has to be set before the test: Bullet may pass the query as either side, and this tells
    // which one is the other volume.
    const btCollisionObject* query = nullptr;
};

struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !IsTriggerObject(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = cp.getDistance();
        if (depth >= 0.0f) return 0;
        // The normal points from the other object (B) toward A.
        const btVector3 n = w0->getCollisionObject() == query ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Each penetrating point adds its own push, so points add up: distance -0.1 with an upward
        // normal adds 0.1 upward, and a second such point makes it 0.2.
        push += n * -depth;
        return 0;
    }
    btVector3 push{0, 0, 0};
    const btCollisionObject* self = nullptr;
    const btCollisionObject* query = nullptr;
};

struct OverlapFlag : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !IsTriggerObject(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < 0.0f) overlaps = true;
        return 0;
    }
    bool overlaps = false;
    const btCollisionObject* self = nullptr;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    // The displacement must not be zero, since it is normalized here; SweepCapsule returns early
    // for tiny ones.
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !IsTriggerObject(o);
    }
    // A capsule moving along (1, 0, 0) over a floor with normal (0, 1, 0) has a dot product of 0
    // and slides on; against a wall with normal (-1, 0, 0) it is -1 and the hit counts. Leaving
    // without the base call keeps the closest hit as it was.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we are already leaving do not stop the move.
        if (n.dot(direction) > -1e-4f) return btScalar(1.0);
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const btCollisionObject* self;
    btVector3 direction;
};

}  // namespace

struct PhysicsWorld::Impl {
    // Slots are reused and found by index. Adding to slots may move them, so a Slot reference must
    // not outlive an Add; the Bullet object is held by pointer and keeps its address.
    struct Slot {
        Collider* collider = nullptr;
        std::unique_ptr<btCollisionObject> object;
        std::unique_ptr<btCollisionShape> shape;
        std::uint64_t transformVersion = 0;
        glm::vec3 scaledSize{-1.0f};
        int layer = 0;
        // Raised by Remove and not reset by Add, so a slot number with its generation names one
        // stay of one volume.
        std::uint32_t generation = 0;
        bool moved = false;              // on the moved list, waiting to be synced
        std::uint64_t solidChanges = 0;  // of this volume while solid (see SolidChangesBesides)
    };
    enum class ReportKind { Enter, Stay, Exit };
    struct Report {
        ReportKind kind;
        int a, b;
        std::uint32_t generationA, generationB;
    };

    // Installed before the first of Bullet's objects below is made.
    struct MemoryInstaller {
        MemoryInstaller() { UseRecyclingBulletMemory(); }
    };

    explicit Impl(Scene& s)
        : scene(s), dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        world.setForceUpdateAllAabbs(false);
        dispatcher.setNearCallback(LayeredBroadphase::NearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        std::fill(std::begin(matrix), std::end(matrix), kAllLayers);
    }

    Scene& scene;
    // Members are built in the order they stand and destroyed in reverse: the installer comes
    // before Bullet's objects, the dispatcher needs the configuration, and the world needs both
    // and the broadphase.
    MemoryInstaller memoryInstaller;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    LayeredBroadphase broadphase;
    btCollisionWorld world;
    PairFilter filter;
    LayerMask matrix[kMaxPhysicsLayers];

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<int> liveSlots;
    // Sorted and without duplicates; Diff and the binary search in ReportPausedExits depend on it.
    std::vector<std::uint64_t> previousPairs, currentPairs;
    std::vector<Report> reports;
    std::uint64_t stepCount = 0;
    // Pairs of volumes switched off and on again since the last step: slot, other slot, its generation.
    struct Recheck {
        int slot, other;
        std::uint32_t otherGeneration;
    };
    std::vector<Recheck> rechecks;
    std::vector<const btCollisionObject*> overlapScratch;
    // Volumes whose node moved since they were last brought to it; only these are synced.
    std::vector<int> movedSlots;
    QueryCapsule queryCapsule;
    std::uint64_t solidChanges = 0;  // solid volumes that joined, moved or changed, in all
    std::uint64_t queries = 0;
    int systemId = 0;

    // Out-of-range layers are clamped: 40 becomes 30 and -2 becomes 0.
    int LayerOf(const Collider& c) const { return std::clamp(c.GetNode().layer, 0, kMaxPhysicsLayers - 1); }
    int GroupOf(int layer) const { return static_cast<int>(LayerBit(layer)); }
    // Bit 31 lets queries reach the volume whatever the layer matrix says.
    int MaskOf(int layer) const { return static_cast<int>(matrix[layer] | (1u << kMaxPhysicsLayers)); }

    // Packs the world-space size in the layout MakeShape reads: a sphere's radius, a box's full
    // size, or a capsule's radius in x and height in y. Mirrored axes count by their absolute
    // scale. Radii take the largest scale that applies: a sphere of 0.5 under scale (1, 3, 2) gets
    // 1.5.
    static glm::vec3 ScaledSize(const Collider& c) {
        const glm::vec3 s = glm::abs(c.GetNode().LossyScale());
        switch (c.Shape()) {
            case ColliderShape::Sphere:
                return glm::vec3(c.Radius() * std::max({s.x, s.y, s.z}));
            case ColliderShape::Box:
                return c.Size() * s;
            case ColliderShape::Capsule:
                return glm::vec3(c.Radius() * std::max(s.x, s.z), c.Height() * s.y, 0.0f);
        }
        return glm::vec3(0.0f);
    }

    static std::unique_ptr<btCollisionShape> MakeShape(ColliderShape shape, const glm::vec3& size) {
        switch (shape) {
            case ColliderShape::Sphere:
                return std::make_unique<btSphereShape>(size.x);
            case ColliderShape::Box:
                // Bullet takes half extents, so a side of 2 is passed as 1.
                return std::make_unique<btBoxShape>(ToBt(size * 0.5f));
            case ColliderShape::Capsule:
                return MakeCapsule(size.x, size.y);
        }
        return nullptr;
    }

    btTransform TransformOf(const Collider& c) const {
        const Node& n = c.GetNode();
        return btTransform(ToBt(n.Rotation()), ToBt(c.WorldCenter()));
    }

    void NoteSolidChange(Slot& slot) {
        if (slot.collider->IsTrigger()) return;
        ++solidChanges;
        ++slot.solidChanges;
    }

    void Insert(Slot& slot) {
        NoteSolidChange(slot);
        const int flags = slot.collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        // The flags must be set before the object joins: the broadphase picks the tree from them
        // then. slot.layer records the layer used, so that Sync can notice a later change.
        slot.object->setCollisionFlags(flags);
        slot.layer = LayerOf(*slot.collider);
        world.addCollisionObject(slot.object.get(), GroupOf(slot.layer), MaskOf(slot.layer));
    }

    // Brings one volume to its node; rebuilds its shape when its scaled size changed.
    void Sync(Slot& slot) {
        const Collider& c = *slot.collider;
        const Node& n = c.GetNode();
        // Group, mask and tree are fixed on joining, so a new layer means leaving and joining
        // again. This comes before the version check so that a layer change alone is enough.
        if (n.layer != slot.layer) {
            world.removeCollisionObject(slot.object.get());
            Insert(slot);
        }
        if (slot.transformVersion == n.TransformVersion()) return;
        slot.transformVersion = n.TransformVersion();
        const glm::vec3 size = ScaledSize(c);
        if (glm::any(glm::greaterThan(glm::abs(size - slot.scaledSize), glm::vec3(1e-6f)))) {
            slot.scaledSize = size;
            auto shape = MakeShape(c.Shape(), size);
            // The object leaves the world before its shape changes, which drops cached pairs built
            // for the old shape. The old shape is freed only after the object points at the new
            // one.
            world.removeCollisionObject(slot.object.get());
            slot.object->setCollisionShape(shape.get());
            slot.shape = std::move(shape);
            slot.object->setWorldTransform(TransformOf(c));
            Insert(slot);
            return;
        }
        // A new transform also raises the object's update revision, so NearCallback tests its
        // pairs again.
        slot.object->setWorldTransform(TransformOf(c));
        world.updateSingleAabb(slot.object.get());
    }

    void MarkMoved(int index) {
        Slot& slot = slots[index];
        NoteSolidChange(slot);  // counted when it moves, so that counting needs no sync
        if (slot.moved) return;
        slot.moved = true;
        movedSlots.push_back(index);
    }

    // A slot removed, reused and moved again can be listed twice; the first entry clears the flag
    // and the second is skipped. Add has already placed a rejoined volume.
    void SyncMoved() {
        for (std::size_t i = 0; i < movedSlots.size(); ++i) {
            Slot& slot = slots[movedSlots[i]];
            if (!slot.moved) continue;  // left the world (and maybe came back) since
            slot.moved = false;
            Sync(slot);
        }
        movedSlots.clear();
    }

    // Bullet keeps near points with positive distance in its manifolds, so a pair counts only if
    // some point is below 0. The user indices are the slots set by Add. Sorting and removing
    // duplicates prepares the list for Diff.
    void CollectPairs() {
        currentPairs.clear();
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int p = 0; p < m->getNumContacts() && !touching; ++p)
                touching = m->getContactPoint(p).getDistance() < 0.0f;
            if (touching)
                currentPairs.push_back(PairKey(m->getBody0()->getUserIndex(), m->getBody1()->getUserIndex()));
        }
        std::sort(currentPairs.begin(), currentPairs.end());
        currentPairs.erase(std::unique(currentPairs.begin(), currentPairs.end()), currentPairs.end());
    }

    void Detect() {
        // Old contact points are only re-projected by Bullet: the near callback clears a pair's
        // before testing it again.
        broadphase.calculateOverlappingPairs(&dispatcher);
        dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(),
                                             &dispatcher);
        CollectPairs();
    }

    void AddReport(ReportKind kind, std::uint64_t key) {
        const int a = PairFirst(key), b = PairSecond(key);
        // The generations are taken now, so DeliverReports can tell when a handler has since
        // removed either volume.
        reports.push_back(Report{kind, a, b, slots[a].generation, slots[b].generation});
    }

    // Walks both sorted lists at once, taking the smaller key each time. With previous 1, 2 and
    // current 2, 3 it reports exit 1, stay 2 and enter 3.
    void Diff() {
        reports.clear();
        auto p = previousPairs.begin();
        auto c = currentPairs.begin();
        while (p != previousPairs.end() || c != currentPairs.end()) {
            if (c == currentPairs.end() || (p != previousPairs.end() && *p < *c)) {
                AddReport(ReportKind::Exit, *p++);
            } else if (p == previousPairs.end() || *c < *p) {
                AddReport(ReportKind::Enter, *c++);
            } else {
                AddReport(ReportKind::Stay, *c);
                ++p;
                ++c;
            }
        }
        // Has to come before the swap, because it searches currentPairs for this step's pairs.
        ReportPausedExits();
        std::swap(previousPairs, currentPairs);
    }

    // A volume pulsed off and on between two steps forgot its pairs; those it no longer touches
    // still end with an exit (those it still touches were reported as entering again).
    void ReportPausedExits() {
        for (std::size_t i = 0; i < rechecks.size(); ++i) {
            const Recheck& r = rechecks[i];
            // A partner that left since then gets no exit, even if its slot is in use again.
            if (slots[r.other].generation != r.otherGeneration || !slots[r.other].collider) continue;
            const std::uint64_t key = PairKey(r.slot, r.other);
            if (std::binary_search(currentPairs.begin(), currentPairs.end(), key)) continue;
            // Both volumes of a pair may have been pulsed: one exit for the pair.
            bool reported = false;
            for (std::size_t j = 0; j < i && !reported; ++j)
                reported = PairKey(rechecks[j].slot, rechecks[j].other) == key;
            if (!reported) AddReport(ReportKind::Exit, key);
        }
        rechecks.clear();
    }

    // Reads previousPairs, so Remove calls it before ForgetPairsOf. Each partner is kept with its
    // generation because its slot may have a new owner by the time this volume returns.
    void RememberPairsOf(int slot, Collider& collider) {
        collider.pausedPairs_.clear();
        collider.pausedAtStep_ = stepCount;
        for (std::uint64_t k : previousPairs) {
            if (PairFirst(k) != slot && PairSecond(k) != slot) continue;
            const int other = PairFirst(k) == slot ? PairSecond(k) : PairFirst(k);
            collider.pausedPairs_.emplace_back(other, slots[other].generation);
        }
    }

    void RecheckPausedPairs(int slot, Collider& collider) {
        // Equal counts mean no step ran in between: paused after step 10 and back before step 11
        // queues the pairs, while a later return drops them. The slot may differ from the one held
        // before.
        if (collider.pausedAtStep_ == stepCount)
            for (const auto& [other, generation] : collider.pausedPairs_)
                rechecks.push_back(Recheck{slot, other, generation});
        collider.pausedPairs_.clear();
    }

    Collider* Live(int slot, std::uint32_t generation) const {
        const Slot& s = slots[slot];
        return s.generation == generation ? s.collider : nullptr;
    }

    static void Deliver(ReportKind kind, Collider& self, Collider& other) {
        const auto& components = self.GetNode().Components();
        // Each active component on the node hears of the overlap, not just the collider. The size
        // is read again each round, as a handler may add components.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            switch (kind) {
                case ReportKind::Enter:
                    c->OnTriggerEnter(other);
                    break;
                case ReportKind::Stay:
                    c->OnTriggerStay(other);
                    break;
                case ReportKind::Exit:
                    c->OnTriggerExit(other);
                    break;
            }
        }
    }

    void DeliverReports() {
        // Handlers may switch volumes off or destroy them; each report checks both ends again.
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const Report r = reports[i];
            Collider* a = Live(r.a, r.generationA);
            Collider* b = Live(r.b, r.generationB);
            if (a && b) Deliver(r.kind, *a, *b);
            // If the first handler removed one of the two, the other gets no report, not even an
            // exit.
            a = Live(r.a, r.generationA);
            b = Live(r.b, r.generationB);
            if (a && b) Deliver(r.kind, *b, *a);
        }
    }

    void ForgetPairsOf(int slot) {
        std::erase_if(previousPairs,
                      [slot](std::uint64_t k) { return PairFirst(k) == slot || PairSecond(k) == slot; });
    }

    Collider* ColliderOf(const btCollisionObject* o) const {
        const int slot = o->getUserIndex();
        return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[slot].collider : nullptr;
    }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {
    Worlds().list.emplace_back(&scene, this);
    // The step captures this, so the world must keep its address until the destructor removes the
    // system.
    impl_->systemId = scene.AddSystem(Scene::Phase::Physics, [this](float) { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    impl_->scene.RemoveSystem(impl_->systemId);
    std::erase_if(Worlds().list, [this](const auto& e) { return e.second == this; });
    // The slots are freed before the Bullet world, whose destructor visits objects still in it, so
    // each live object is taken out here. Clearing world_ and slot_ lets a collider that outlives
    // the world be destroyed without calling into it.
    for (auto& slot : impl_->slots) {
        if (!slot.collider) continue;
        impl_->world.removeCollisionObject(slot.object.get());
        slot.collider->world_ = nullptr;
        slot.collider->slot_ = -1;
    }
}

PhysicsWorld* PhysicsWorld::For(const Scene& scene) {
    for (const auto& [s, w] : Worlds().list)
        if (s == &scene) return w;
    return nullptr;
}

// Keeps the matrix symmetric by writing both sides, since the pair filter needs both masks to
// agree. Layers out of range are ignored.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kMaxPhysicsLayers || b >= kMaxPhysicsLayers) return;
    LayerMask* m = impl_->matrix;
    if (collide) {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    } else {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    }
    impl_->broadphase.SetLayerMask(a, m[a]);
    impl_->broadphase.SetLayerMask(b, m[b]);
    // Filters are fixed when a volume joins the broadphase: rejoin every volume on the two layers,
    // and any whose node has been put on another layer since it last joined.
    ++impl_->solidChanges;
    for (int i : impl_->liveSlots) {
        auto& slot = impl_->slots[i];
        const int layer = impl_->LayerOf(*slot.collider);
        if (slot.layer != a && slot.layer != b && layer == slot.layer) continue;
        // Only Bullet's pairs go here; previousPairs stays. So at the next step a pair that still
        // meets and touches is a stay, and one whose layers no longer meet is an exit.
        impl_->world.removeCollisionObject(slot.object.get());
        impl_->Insert(slot);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kMaxPhysicsLayers || b >= kMaxPhysicsLayers) return false;
    return (impl_->matrix[a] & LayerBit(b)) != 0;
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kMaxPhysicsLayers ? impl_->matrix[layer] : 0u;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    Impl& m = *impl_;
    int index;
    if (!m.freeSlots.empty()) {
        index = m.freeSlots.back();
        m.freeSlots.pop_back();
    } else {
        index = static_cast<int>(m.slots.size());
        m.slots.emplace_back();
    }
    Impl::Slot& slot = m.slots[index];
    slot.collider = &collider;
    slot.scaledSize = Impl::ScaledSize(collider);
    slot.shape = Impl::MakeShape(collider.Shape(), slot.scaledSize);
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.get());
    slot.object->setUserIndex(index);
    slot.object->setUserPointer(&collider.GetNode());
    // The dispatcher skips a pair when both objects are inactive; this keeps the volume active.
    slot.object->setActivationState(DISABLE_DEACTIVATION);
    slot.object->setWorldTransform(m.TransformOf(collider));
    slot.transformVersion = collider.GetNode().TransformVersion();
    slot.moved = false;
    slot.solidChanges = 0;
    m.Insert(slot);
    m.liveSlots.push_back(index);
    collider.world_ = this;
    collider.slot_ = index;
    m.RecheckPausedPairs(index, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Lets OnDisable, OnDestroy and the destructor all call this; after the first call the rest do
    // nothing.
    if (collider.world_ != this || collider.slot_ < 0) return;
    Impl& m = *impl_;
    const int index = collider.slot_;
    Impl::Slot& slot = m.slots[index];
    // The object leaves the world while it and its shape still exist, as the cached pairs refer to
    // them.
    m.world.removeCollisionObject(slot.object.get());
    slot.object.reset();
    slot.shape.reset();
    slot.collider = nullptr;
    slot.moved = false;
    ++slot.generation;
    m.RememberPairsOf(index, collider);
    m.ForgetPairsOf(index);
    std::erase(m.liveSlots, index);
    m.freeSlots.push_back(index);
    collider.world_ = nullptr;
    collider.slot_ = -1;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ != this || collider.slot_ < 0) return;
    Impl::Slot& slot = impl_->slots[collider.slot_];
    // Sync returns early on an equal version, so this relies on no node's TransformVersion being
    // 0. Unlike a move, the change takes effect at once.
    slot.transformVersion = 0;
    slot.scaledSize = glm::vec3(-1.0f);  // forces the shape to be rebuilt and the flags refreshed
    impl_->Sync(slot);
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    if (collider.world_ == this && collider.slot_ >= 0) impl_->MarkMoved(collider.slot_);
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncMoved();
}

void PhysicsWorld::Step() {
    // Raised first, so a volume that a handler switches off and on during delivery sees the same
    // count and has its pairs checked at the next step.
    ++impl_->stepCount;
    impl_->SyncMoved();
    impl_->Detect();
    impl_->Diff();
    impl_->DeliverReports();
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit* hit, TriggerQuery triggers) {
    ++impl_->queries;
    const float len = glm::length(direction);
    if (len < 1e-8f || maxDistance <= 0.0f) return false;
    // Brings in moves made since the last sync, so that the ray meets volumes where their nodes
    // are now.
    impl_->SyncMoved();
    const btVector3 from = ToBt(origin);
    // The direction may have any length above the tiny limit; only maxDistance sets the reach.
    // With maxDistance 20, a hit fraction of 0.25 gives distance 5.
    const btVector3 to = ToBt(origin + direction / len * maxDistance);
    ClosestRay cb(from, to, triggers == TriggerQuery::Collide);
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = static_cast<int>(mask & kAllLayers);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = impl_->ColliderOf(cb.m_collisionObject);
        hit->point = ToGlm(cb.m_hitPointWorld);
        hit->normal = ToGlm(cb.m_hitNormalWorld.normalized());
        hit->distance = cb.m_closestHitFraction * maxDistance;
    }
    return true;
}

// Adds to out without clearing it and returns how many it added. Volumes that only touch the
// sphere's surface are not counted.
std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                        std::vector<Collider*>& out, TriggerQuery triggers) {
    ++impl_->queries;
    impl_->SyncMoved();
    btSphereShape shape(radius);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    impl_->overlapScratch.clear();
    OverlapCollector cb(impl_->overlapScratch, triggers == TriggerQuery::Collide, nullptr);
    cb.query = &query;
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = static_cast<int>(mask & kAllLayers);
    impl_->world.contactTest(&query, cb);
    std::size_t added = 0;
    for (const btCollisionObject* o : impl_->overlapScratch) {
        if (Collider* c = impl_->ColliderOf(o)) {
            out.push_back(c);
            ++added;
        }
    }
    return added;
}

// Moves the capsule without turning it, ignoring triggers and self. hit is written only when
// something is struck; its distance is measured along the displacement, so a length of 2 and a
// fraction of 0.25 give 0.5.
bool PhysicsWorld::SweepCapsule(const CapsuleQuery& capsule, const glm::vec3& displacement, LayerMask mask,
                                const Collider* self, RaycastHit& hit) {
    ++impl_->queries;
    const float len = glm::length(displacement);
    if (len < 1e-7f) return false;
    impl_->SyncMoved();
    btConvexShape* shape = impl_->queryCapsule.For(capsule.radius, capsule.height);
    const btTransform from = CapsuleTransform(capsule);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(displacement));
    const btCollisionObject* selfObject =
        self && self->world_ == this ? impl_->slots[self->slot_].object.get() : nullptr;
    SweepCallback cb(from.getOrigin(), to.getOrigin(), selfObject);
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = static_cast<int>(mask & kAllLayers);
    impl_->world.convexSweepTest(shape, from, to, cb);
    if (!cb.hasHit()) return false;
    hit.collider = impl_->ColliderOf(cb.m_hitCollisionObject);
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = ToGlm(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * len;
    return true;
}

// Gives the summed push out of the solids it overlaps, or zero when free. The capsule itself is
// not moved, so the caller applies the push.
glm::vec3 PhysicsWorld::CapsulePenetration(const CapsuleQuery& capsule, LayerMask mask,
                                           const Collider* self) {
    ++impl_->queries;
    impl_->SyncMoved();
    btCollisionObject query;
    query.setCollisionShape(impl_->queryCapsule.For(capsule.radius, capsule.height));
    query.setWorldTransform(CapsuleTransform(capsule));
    PenetrationCollector cb;
    cb.self = self && self->world_ == this ? impl_->slots[self->slot_].object.get() : nullptr;
    cb.query = &query;
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = static_cast<int>(mask & kAllLayers);
    impl_->world.contactTest(&query, cb);
    return ToGlm(cb.push);
}

bool PhysicsWorld::CapsuleOverlaps(const CapsuleQuery& capsule, LayerMask mask, const Collider* self) {
    ++impl_->queries;
    impl_->SyncMoved();
    btCollisionObject query;
    query.setCollisionShape(impl_->queryCapsule.For(capsule.radius, capsule.height));
    query.setWorldTransform(CapsuleTransform(capsule));
    OverlapFlag cb;
    cb.self = self && self->world_ == this ? impl_->slots[self->slot_].object.get() : nullptr;
    cb.m_collisionFilterGroup = kQueryGroup;
    cb.m_collisionFilterMask = static_cast<int>(mask & kAllLayers);
    impl_->world.contactTest(&query, cb);
    return cb.overlaps;
}

// With 12 changes in all and 5 by self the result is 7. Add resets the volume's own count but not
// the total, so after a solid self leaves and rejoins, the result is 13 - 1 = 12 and does not
// repeat the old value.
std::uint64_t PhysicsWorld::SolidChangesBesides(const Collider* self) const {
    const bool own = self && self->world_ == this && self->slot_ >= 0;
    return impl_->solidChanges - (own ? impl_->slots[self->slot_].solidChanges : 0);
}

std::uint64_t PhysicsWorld::QueryCount() const {
    return impl_->queries;
}

std::size_t PhysicsWorld::ColliderCount() const {
    return impl_->liveSlots.size();
}

std::size_t PhysicsWorld::OverlapCount() const {
    // The pairs of the last step, less those of volumes removed since.
    return impl_->previousPairs.size();
}

std::uint64_t PhysicsWorld::PairCandidateCount() const {
    return impl_->broadphase.CandidatesTested();
}

}  // namespace eh
