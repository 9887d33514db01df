/*
 * Rejects scene data in which two stands, or two reward piles, of one world carry the same save
 * key. Both public checks search the tree under the object's world root through CheckFirstWithKey,
 * and a pile is compared with the loose pick-ups before that. A clash ends in FailAtKey, which
 * reports it at the settings of the object being checked.
 */
#include "game/buildings/UniqueKeyChecks.h"

#include <string>
#include <string_view>

#include "engine/runtime/Node.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/Stand.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/PickUpResource.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// The world an object was built in: its location, else the top of its tree.
const Node& WorldRoot(const Node& node) {
    if (const auto* location = node.GetComponentInParent<LocationZones>()) return location->GetNode();
    const Node* top = &node;
    // Stops one step below the root: in root > world > pile the result is world, so objects under
    // a sibling of world are not compared.
    while (top->Parent() && top->Parent()->Parent())
        top = top->Parent();
    return *top;
}

[[noreturn]] void FailAtKey(const SceneBuilder& builder, const Node& node, std::string_view key,
                            const std::string& problem) {
    // Reports at the narrowest place known: the key's own value, else the object's settings, else
    // an error that carries just the object's name.
    if (const DataNode* settings = builder.SettingsOf(node)) {
        if (auto value = settings->Find(key)) value->Fail(problem);
        settings->Fail(problem);
    }
    throw DataError("object '" + node.name + "'", "", problem);
}

// Walks the world in tree order up to the first object with the same key. If that is the object
// itself, no earlier one holds the key; so of two stands with index 3 the first passes and the
// second fails.
template <class T, class SameKey>
void CheckFirstWithKey(const T& object, const SceneBuilder& builder, std::string_view key, int value,
                       SameKey sameKey) {
    for (const T* other : WorldRoot(object.GetNode()).template GetComponentsInChildren<T>(true)) {
        if (!sameKey(*other)) continue;
        if (other == &object) return;
        FailAtKey(builder, object.GetNode(), key,
                  std::string(key) + " " + std::to_string(value) + " is already the " + std::string(key) +
                      " of " + other->GetNode().name);
    }
}

// Loose pick-ups keep their taken state in the same records as the piles of their location's world.
void CheckPickUpsRewardID(const ADRewardResources& pile, const SceneBuilder& builder) {
    const auto* location = pile.GetNode().GetComponentInParent<LocationZones>();
    // Pick-ups are compared by id alone, so a pile whose WorldType differs from its location's is
    // left out here. A pile outside any location is still compared.
    if (location && location->WorldType != pile.WorldType) return;
    for (const PickUpResource* pickUp :
         WorldRoot(pile.GetNode()).GetComponentsInChildren<PickUpResource>(true))
        if (pickUp->RewardID == pile.RewardID)
            FailAtKey(builder, pile.GetNode(), "RewardID",
                      "RewardID " + std::to_string(pile.RewardID) + " is already the RewardID of " +
                          pickUp->GetNode().name);
}

}  // namespace

void CheckUniqueRewardID(const ADRewardResources& pile, const SceneBuilder& builder) {
    CheckPickUpsRewardID(pile, builder);
    // Piles clash just when both id and WorldType match, so id 5 may occur once per WorldType
    // under the same root.
    CheckFirstWithKey(pile, builder, "RewardID", pile.RewardID, [&pile](const ADRewardResources& other) {
        return other.RewardID == pile.RewardID && other.WorldType == pile.WorldType;
    });
}

void CheckUniqueStandIndex(const Stand& stand, const SceneBuilder& builder) {
    CheckFirstWithKey(stand, builder, "StandIndex", stand.StandIndex,
                      [&stand](const Stand& other) { return other.StandIndex == stand.StandIndex; });
}

}  // namespace eh
