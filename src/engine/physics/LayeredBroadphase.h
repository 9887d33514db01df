#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace eh {

// The broadphase of the physics world: one bounding-volume tree for the triggers and one for the
// solids of every layer. A volume searches only the trees it can report with: those of the layers its
// own meets, and among them only the trigger trees when it is a solid itself. So a crowd on a layer
// that does not meet itself costs nothing, however tightly it stands.
//
// A proxy's layer is the lowest bit of its collision filter group; whether it is a trigger is read
// from its collision object when it joins (the world sets the flags first). Each leaf of a tree holds
// its volume's box grown by a margin; two proxies are a pair while their leaves overlap, so a volume
// searches for new pairs only when it joins or outgrows its leaf. Dispatch pairs with NearCallback,
// which leaves out pairs whose own boxes do not touch and pairs that rest (neither object moved
// since the pair's last test).
class LayeredBroadphase : public btBroadphaseInterface {
public:
    LayeredBroadphase();
    ~LayeredBroadphase() override;
    LayeredBroadphase(const LayeredBroadphase&) = delete;
    LayeredBroadphase& operator=(const LayeredBroadphase&) = delete;

    // The layers that `layer` meets. Proxies already in the broadphase keep the pairs they have;
    // the world puts the volumes of a changed layer in again.
    void SetLayerMask(int layer, LayerMask meets);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    // The dispatcher's near callback for pairs of this broadphase.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    // Leaves looked at by the searches for new pairs, in all.
    std::uint64_t CandidatesTested() const { return candidatesTested_; }

private:
    static constexpr int kTreeCount = 2 * kMaxPhysicsLayers;
    using TreeMask = std::uint64_t;
    struct Proxy;

    static int TreeOf(int layer, bool trigger) { return 2 * layer + (trigger ? 1 : 0); }
    void Search(Proxy& proxy);
    void DropPartedPairs(btDispatcher* dispatcher);
    void FindPairsOf(Proxy& proxy, TreeMask filled);

    btDbvt trees_[kTreeCount];
    TreeMask partners_[kTreeCount] = {};  // the trees each tree's volumes can report with
    TreeMask changedTrees_ = 0;           // trees whose leaves joined or grew since the last search
    btHashedOverlappingPairCache pairs_;
    std::vector<Proxy*> searching_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    int nextId_ = 1;
    std::uint64_t candidatesTested_ = 0;
};

}  // namespace eh
