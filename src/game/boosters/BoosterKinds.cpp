// Scene kind of the boosters: "BoostersPool" (the pools of booster pick-ups and flying models, with
// the countdown of the running boost).
#include "engine/runtime/Node.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/boosters/BoostersPoolController.h"
#include "game/core/AssetWiring.h"
#include "game/core/SceneBuilder.h"

namespace eh {

namespace {

// settings: "countPoolBoostersMovers", "countPoolBoostersPickUp" (per booster kind, default 10) and
// "horizontalAndVerticalSize" ([x, z] of a zone's ground, default [6, 6]).
void BuildBoostersPool(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"countPoolBoostersMovers", "countPoolBoostersPickUp", "horizontalAndVerticalSize"});
    auto* pool = AddWired<BoostersPoolController>(node, builder.assets);
    pool->assets = builder.assets;
    pool->countPoolBoostersMovers = s.PositiveInt("countPoolBoostersMovers", pool->countPoolBoostersMovers);
    pool->countPoolBoostersPickUp = s.PositiveInt("countPoolBoostersPickUp", pool->countPoolBoostersPickUp);
    if (const auto size = s.Find("horizontalAndVerticalSize")) {
        pool->horizontalAndVerticalSize = size->Vec2();
        if (!(pool->horizontalAndVerticalSize.x > 0.0f) || !(pool->horizontalAndVerticalSize.y > 0.0f))
            size->Fail("both sizes must be above 0, found " + size->Raw().dump());
    }
    Node* countdown = node.CreateChild("BoosterControllUI");
    auto* timer = AddWired<BoosterControllUI>(*countdown, builder.assets);
    timer->visabilityTransform = countdown->CreateChild("BoosterTimerPanel");
}

}  // namespace

void RegisterBoosterKinds() {
    SceneBuilder::RegisterKind("BoostersPool", BuildBoostersPool);
}

}  // namespace eh
