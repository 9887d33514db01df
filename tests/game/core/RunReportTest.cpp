/*
 * Fills a player record in memory with enumeration numbers that have no name and checks that the
 * progress report and the script player's report show the number as key or value, next to known
 * kinds shown by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Scene.h"
#include "game/boot/RunReport.h"
#include "game/boot/ScriptPlayer.h"
#include "game/save/PlayerStorage.h"

namespace eh {
namespace {

// Numbers no enumeration knows are reported as numbers, each under its own key, so that none
// hides another.
TEST(RunReport, UnknownKindsAreReportedByTheirNumbers) {
    PlayerStorage storage;
    storage.concretePlayerData = std::make_unique<PlayerData>();
    PlayerData& record = *storage.concretePlayerData;
    record.ConcreteWorld = WorldType::Basic;
    record.CurrencyTimeOfDay = static_cast<TimeOfDay>(5);
    auto& world = record.GetCurrencyWorld();
    world.WorldBuilds.UpdateBuildLevel(BuildType::Fireplace, 2);
    world.WorldBuilds.UpdateBuildLevel(static_cast<BuildType>(77), 3);
    world.WorldBuilds.UpdateBuildLevel(static_cast<BuildType>(78), 1);
    world.WorldWorkbenches.UpdateWorkbenchData(static_cast<WorkbenchType>(9), 4, 2);

    nlohmann::ordered_json report;
    AddProgressToReport(storage, report);

    // Comparing ordered_json objects also compares the order of their keys, so the entries must
    // appear in the order they were added.
    EXPECT_EQ(report["buildings"], nlohmann::ordered_json::parse(R"({"Fireplace":2,"77":3,"78":1})"));
    EXPECT_EQ(report["workbenches"]["9"]["loaded"], 4);
    EXPECT_EQ(report["timeOfDay"], "5");
    EXPECT_EQ(report["world"], "Basic");

    record.playerInventory.AddResource(static_cast<ResourceType>(99), 5);
    record.playerInventory.AddResource(static_cast<ResourceType>(98), 1);
    record.playerInventory.AddResource(ResourceType::Wood, 2);
    // Declared after the storage, so the scene and its script are destroyed before the record they
    // point to.
    Scene scene;
    auto* script = scene.CreateNode("Script")->AddComponent<ScriptPlayer>();
    script->playerStorageSO = &storage;
    EXPECT_EQ(script->Report()["backpack"], nlohmann::ordered_json::parse(R"({"99":5,"98":1,"Wood":2})"));
}

}  // namespace
}  // namespace eh
