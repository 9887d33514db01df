/*
 * Gathers the "boosters" section from two sources: the tallies kept in the storage, and a search
 * of the scene for the booster on the ground and the countdown now running. The search helpers
 * give null when they find nothing, so the "lying" and "active" keys are there either way.
 */
#include "game/boot/BoostersReport.h"

#include <cmath>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/boosters/BoostersPoolController.h"
#include "game/boosters/PickUpBoosters.h"
#include "game/config/BoosterStorage.h"

namespace eh {

namespace {

// Stops at the first pool that has a booster lying, so at most one is reported even if several
// pools have one. The search takes in inactive nodes too.
nlohmann::ordered_json Lying(Scene& scene) {
    for (const BoostersPoolController* pool :
         scene.Root().GetComponentsInChildren<BoostersPoolController>(true))
        if (const PickUpBoosters* booster = pool->LyingBooster()) {
            const glm::vec3 at = booster->GetNode().Position();
            // Scaling before rounding keeps two decimals of the place and one of the time: 3.14159
            // becomes 314 and then 3.14, and 7.26 seconds become 7.3.
            return {{"type", NameOrNumber(booster->BoosterType)},
                    {"position",
                     {std::round(double(at.x) * 100.0) / 100.0, std::round(double(at.z) * 100.0) / 100.0}},
                    {"secondsLeft", std::round(booster->SecondsLeft() * 10.0) / 10.0}};
        }
    return nullptr;
}

nlohmann::ordered_json Active(Scene& scene) {
    for (const BoosterControllUI* countdown : scene.Root().GetComponentsInChildren<BoosterControllUI>(true))
        if (countdown->Counting())
            return {{"type", NameOrNumber(countdown->imageBoosterSprite)},
                    {"secondsLeft", countdown->SecondsLeft()},
                    {"shown", countdown->textTimer}};
    return nullptr;
}

// Kinds with a count of zero are left out; if nothing was applied the result is an empty object,
// not null.
nlohmann::ordered_json Applied(const BoosterStorage& store) {
    nlohmann::ordered_json applied = nlohmann::ordered_json::object();
    for (BoosterType type : AllValues<BoosterType>())
        if (const int count = store.tally.applied[static_cast<std::size_t>(type)])
            applied[NameOrNumber(type)] = count;
    return applied;
}

}  // namespace

void AddBoostersToReport(const BoosterStorage& store, Scene& scene, nlohmann::ordered_json& report) {
    report["boosters"] = {
        {"dropped", store.tally.dropped},
        {"accepted", {{"free", store.tally.acceptedFree}, {"advert", store.tally.acceptedByAdvert}}},
        {"expired", store.tally.expired},
        {"applied", Applied(store)},
        {"countdownsStarted", store.tally.countdownsStarted},
        {"countdownsFinished", store.tally.countdownsFinished},
        {"lying", Lying(scene)},
        {"active", Active(scene)}};
}

}  // namespace eh
