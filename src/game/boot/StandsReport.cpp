/*
 * Turns the stands and the reward piles found under the scene's root into two report sections.
 * Each function builds its own JSON object and stores it in the report at the end, so the two can
 * be called in either order.
 */
#include "game/boot/StandsReport.h"

#include <string>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/Stand.h"
#include "game/core/EnumTraits.h"

namespace eh {

void AddStandsToReport(Scene& scene, nlohmann::ordered_json& report) {
    nlohmann::ordered_json stands = nlohmann::ordered_json::object();
    // Entries are keyed by node name: of two stands with the same name, the later one replaces the
    // earlier. With no stands the section is still written, as an empty object.
    for (const Stand* stand : scene.Root().GetComponentsInChildren<Stand>(true))
        stands[stand->GetNode().name] = {{"StandIndex", stand->StandIndex},
                                         {"pieces", stand->CollectedArtifacts()},
                                         {"points", stand->PointCount()},
                                         {"full", stand->IsOpen()},
                                         {"completed", stand->IsCompleted}};
    report["stands"] = stands;
}

void AddPilesToReport(Scene& scene, nlohmann::ordered_json& report) {
    nlohmann::ordered_json piles = nlohmann::ordered_json::object();
    // Piles share this keying, so their node names must differ for each to show up.
    for (const ADRewardResources* pile : scene.Root().GetComponentsInChildren<ADRewardResources>(true))
        piles[pile->GetNode().name] = {{"RewardID", pile->RewardID},
                                       {"resource", std::string(ToString(pile->rewardResource))},
                                       {"count", pile->rewardCount},
                                       {"taken", pile->IsRewarded}};
    report["piles"] = piles;
}

}  // namespace eh
