/*
 * Finds which volumes may touch, so that the narrow phase tests few pairs. createProxy and setAabb
 * keep one leaf per volume in a tree chosen by layer and trigger flag, and queue the volume in
 * searching_ when its leaf is new or has grown. calculateOverlappingPairs then drops pairs whose
 * leaves parted, lets each queued volume search its partner trees, and empties the queue; it must
 * run before the pairs are dispatched through NearCallback. Ray and box queries walk the same
 * trees, and searches and queries share the stack_ buffer, so they cannot run at the same time.
 */
#include "engine/physics/LayeredBroadphase.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace eh {

namespace {

// How far a leaf's box reaches beyond its volume when the volume outgrows it. Pairs are kept for as
// long as two leaves' boxes overlap, so a volume looks for new pairs only when it outgrows its leaf:
// a walking monster every few steps instead of on every one.
constexpr btScalar kLeafMargin = 0.5f;

// The update revisions of a pair's two objects (each moves on with every new place or shape), kept
// in the pair's spare pointer.
void* PairRevisions(const btBroadphasePair& pair) {
    const auto revision = [](const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Going through 32 unsigned bits keeps a negative revision from spreading ones into the
        // upper half. Revisions 3 and 5 pack to 0x300000005.
        return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(object->getUpdateRevisionInternal()));
    };
    static_assert(sizeof(std::uintptr_t) >= 8, "two revisions share one pointer");
    return reinterpret_cast<void*>(revision(pair.m_pProxy0) << 32 | revision(pair.m_pProxy1));
}

// The lowest set bit names the layer: group 8 gives layer 3. Bit 31 is masked off, and a group
// without layer bits falls to layer 0.
int LayerOfGroup(int collisionFilterGroup) {
    const LayerMask bits = static_cast<LayerMask>(collisionFilterGroup) & kAllLayers;
    return bits != 0 ? std::countr_zero(bits) : 0;
}

bool IsTriggerClient(const void* clientObject) {
    const auto* o = static_cast<const btCollisionObject*>(clientObject);
    return o && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

struct RayTester : btDbvt::ICollide {
    explicit RayTester(btBroadphaseRayCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override {
        callback.process(static_cast<btBroadphaseProxy*>(leaf->data));
    }
    btBroadphaseRayCallback& callback;
};

struct BoxTester : btDbvt::ICollide {
    BoxTester(btBroadphaseAabbCallback& callback, const btVector3& min, const btVector3& max)
        : callback(callback), min(min), max(max) {}
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        // The leaf that led here may be larger than the volume, so the volume's own box decides.
        if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
    }
    btBroadphaseAabbCallback& callback;
    btVector3 min, max;
};

}  // namespace

struct LayeredBroadphase::Proxy : btBroadphaseProxy {
    Proxy(const btVector3& min, const btVector3& max, void* client, int group, int mask)
        : btBroadphaseProxy(min, max, client, group, mask) {}
    btDbvtNode* leaf = nullptr;
    int tree = 0;
    bool searching = false;  // its leaf is new or grew: it looks for new pairs in the next pass
};

LayeredBroadphase::LayeredBroadphase() {
    for (int layer = 0; layer < kMaxPhysicsLayers; ++layer)
        SetLayerMask(layer, kAllLayers);
}

LayeredBroadphase::~LayeredBroadphase() {
    // The world takes every volume out first; these are left only when it did not.
    struct Deleter : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override { delete static_cast<Proxy*>(leaf->data); }
    } deleter;
    for (btDbvt& tree : trees_)
        if (!tree.empty()) btDbvt::enumLeaves(tree.m_root, deleter);
}

// Turns a layer mask into tree masks. If layer 0 meets only layer 1, whose trees are 2 and 3,
// solids is 4 and triggers is 8, so tree 0 searches mask 8 and tree 1 mask 12. Only this layer's
// side is written; the caller sets the other layer too.
void LayeredBroadphase::SetLayerMask(int layer, LayerMask meets) {
    if (layer < 0 || layer >= kMaxPhysicsLayers) return;
    TreeMask solids = 0, triggers = 0;
    for (int other = 0; other < kMaxPhysicsLayers; ++other) {
        if ((meets & LayerBit(other)) == 0) continue;
        solids |= TreeMask{1} << TreeOf(other, false);
        triggers |= TreeMask{1} << TreeOf(other, true);
    }
    // Two solids never report to each other.
    partners_[TreeOf(layer, false)] = triggers;
    partners_[TreeOf(layer, true)] = solids | triggers;
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                  void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher*) {
    auto* proxy = new Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->m_uniqueId = nextId_++;
    // The tree is chosen once and kept for the proxy's life, so a change of layer or trigger flag
    // needs the volume taken out and put in again.
    proxy->tree = TreeOf(LayerOfGroup(collisionFilterGroup), IsTriggerClient(userPtr));
    proxy->leaf = trees_[proxy->tree].insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    Search(*proxy);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* broadphaseProxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(broadphaseProxy);
    trees_[proxy->tree].remove(proxy->leaf);
    // Removing the pairs also frees their collision algorithms through the dispatcher. Pairs and
    // searching_ hold plain pointers to the proxy, so both must let go of it before the delete.
    pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    if (proxy->searching) std::erase(searching_, proxy);
    delete proxy;
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* broadphaseProxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher*) {
    auto* proxy = static_cast<Proxy*>(broadphaseProxy);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    // update leaves the leaf alone while it still contains the box, and otherwise grows the box by
    // the margin. A leaf spanning 0 to 1 with a box now at 0.3 to 1.3 becomes -0.2 to 1.8, and the
    // volume searches again.
    if (trees_[proxy->tree].update(proxy->leaf, volume, kLeafMargin)) Search(*proxy);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                const btVector3& aabbMax) {
    RayTester tester(rayCallback);
    for (btDbvt& tree : trees_) {
        if (tree.empty()) continue;
        tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                             rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax, stack_, tester);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    BoxTester tester(callback, aabbMin, aabbMax);
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (btDbvt& tree : trees_)
        if (!tree.empty()) tree.collideTVNoStackAlloc(tree.m_root, box, stack_, tester);
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (searching_.empty()) return;  // no leaf changed: every pair still holds
    DropPartedPairs(dispatcher);
    TreeMask filled = 0;
    for (int t = 0; t < kTreeCount; ++t)
        if (!trees_[t].empty()) filled |= TreeMask{1} << t;
    for (Proxy* proxy : searching_) {
        // Cleared before the search because the flag decides who adds a shared pair. With A and B
        // both queued, A skips B, whose flag is still set; B then finds A with its flag cleared
        // and adds the pair once.
        proxy->searching = false;
        FindPairsOf(*proxy, filled);
    }
    searching_.clear();
    // Each round handles the lowest set bit and clears it: 12 gives tree 2, then tree 3. One pass
    // re-inserts a single leaf, which spreads the balancing over many calls.
    for (TreeMask changed = changedTrees_; changed != 0; changed &= changed - 1)
        trees_[std::countr_zero(changed)].optimizeIncremental(1);
    changedTrees_ = 0;
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtVolume bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
    bool any = false;
    for (const btDbvt& tree : trees_) {
        if (tree.empty()) continue;
        // The first tree replaces the start value, since merging with it would stretch the bounds
        // to the origin. Without any volume the result is a point at the origin.
        if (any)
            Merge(bounds, tree.m_root->volume, bounds);
        else
            bounds = tree.m_root->volume;
        any = true;
    }
    aabbMin = bounds.Mins();
    aabbMax = bounds.Maxs();
}

void LayeredBroadphase::Search(Proxy& proxy) {
    changedTrees_ |= TreeMask{1} << proxy.tree;
    if (proxy.searching) return;
    proxy.searching = true;
    searching_.push_back(&proxy);
}

void LayeredBroadphase::DropPartedPairs(btDispatcher* dispatcher) {
    struct PartedPairs : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            // Returning true makes the cache remove the pair and, with it, its contacts.
            return !Intersect(static_cast<Proxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<Proxy*>(pair.m_pProxy1)->leaf->volume);
        }
    } parted;
    pairs_.processAllOverlappingPairs(&parted, dispatcher);
}

void LayeredBroadphase::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    // A pair whose two objects kept their places and shapes since its last test touches just as it
    // did: its contacts stay as they are. Most pairs rest (a tree in its zone's volume).
    void* const revisions = PairRevisions(pair);
    if (pair.m_algorithm && pair.m_internalInfo1 == revisions) return;
    pair.m_internalInfo1 = revisions;
    if (pair.m_algorithm) {
        static btManifoldArray manifolds;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i)
            manifolds[i]->clearManifold();
    }
    // When the boxes are apart, the contacts cleared above stay empty, so the pair stops counting
    // as touching although it stays in the cache.
    if (TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void LayeredBroadphase::FindPairsOf(Proxy& proxy, TreeMask filled) {
    struct Collector : btDbvt::ICollide {
        Collector(LayeredBroadphase& owner, Proxy& proxy) : owner(owner), proxy(proxy) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<Proxy*>(leaf->data);
            ++owner.candidatesTested_;
            if (other == &proxy) return;
            // A partner that searches too finds this pair itself, later in the same pass.
            if (other->searching && (owner.partners_[other->tree] & (TreeMask{1} << proxy.tree)) != 0) return;
            // The cache asks the overlap filter first and returns the existing pair when there is
            // one, so a grown volume does not double its pairs.
            owner.pairs_.addOverlappingPair(&proxy, other);
        }
        LayeredBroadphase& owner;
        Proxy& proxy;
    } collector(*this, proxy);
    // filled leaves out empty trees, whose root is null.
    for (TreeMask trees = partners_[proxy.tree] & filled; trees != 0; trees &= trees - 1) {
        btDbvt& tree = trees_[std::countr_zero(trees)];
        tree.collideTVNoStackAlloc(tree.m_root, proxy.leaf->volume, stack_, collector);
    }
}

}  // namespace eh
