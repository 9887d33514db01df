/*
 * Checks lookups in the resource, workbench and building catalogues, filled by hand without data
 * files. When a list names the same thing twice the first entry wins, and a lookup that finds
 * nothing answers null, None or false. Workbench availability joins three objects: the product
 * leads to a workbench, the workbench to a building, and the building to its stored level.
 */
#include <gtest/gtest.h>

#include "game/config/BuildsStorage.h"
#include "game/config/ResourcesStorage.h"

namespace eh::test {
namespace {

// One open variant from the first entry's list is enough, wherever it stands among the open ones.
// The Tree-only call could succeed only through the second entry.
TEST(PrestResourcesTest, AvailabilityUsesTheFirstEntryAndTheOpenZoneVariants) {
    PrestResources catalogue;
    catalogue.resources = {{ResourceType::Ore, "ore", "", {}, {ZoneVariant::Ore}},
                           {ResourceType::Ore, "ore again", "", {}, {ZoneVariant::Tree}}};
    EXPECT_EQ(catalogue.GetResource(ResourceType::Ore)->Icon, "ore");
    EXPECT_TRUE(catalogue.AvialableInPlayer(ResourceType::Ore, {ZoneVariant::Tree, ZoneVariant::Ore}));
    EXPECT_FALSE(catalogue.AvialableInPlayer(ResourceType::Ore, {ZoneVariant::Tree}))
        << "second entry is never used";
    EXPECT_FALSE(catalogue.AvialableInPlayer(ResourceType::Crystal, {ZoneVariant::Crystal})) << "no entry";
}

TEST(WorkbenchesResourcesTest, OnlyWorkbenchesBuiltInTheBasicWorldCount) {
    BuildsConnections connections;
    connections.buildConnections = {{BuildType::Workbench_Wood, {WorkbenchType::BalkMachine}}};
    FixedBalanceProgress progress;
    WorkbenchesResources workbenches;
    workbenches.workbencheResources = {{WorkbenchType::BalkMachine, {ResourceType::Balk}},
                                       {WorkbenchType::MetalMachine, {ResourceType::Metal}}};
    // Plain pointers to locals of this test, which are declared earlier and so outlive the
    // catalogue.
    workbenches.progress = &progress;
    workbenches.buildsConnections = &connections;

    // The current world stays Tutorial to the end, yet the answer turns true once the Basic level
    // is set: this lookup does not follow currentWorld as the property values do.
    progress.currentWorld = WorldType::Tutorial;
    progress.SetBuildLevel(BuildType::Workbench_Wood, 1, WorldType::Tutorial);
    EXPECT_FALSE(workbenches.AvialableInPlayer(ResourceType::Balk)) << "built only in the tutorial world";
    progress.SetBuildLevel(BuildType::Workbench_Wood, 1, WorldType::Basic);
    EXPECT_TRUE(workbenches.AvialableInPlayer(ResourceType::Balk));
    EXPECT_FALSE(workbenches.AvialableInPlayer(ResourceType::Metal)) << "its workbench has no building";
}

// MetalMachine is listed under two buildings and resolves to the first; BrickMachine shows that
// later workbenches in a building's list are searched too.
TEST(BuildsConnectionsTest, UnknownWorkbenchHasNoBuilding) {
    BuildsConnections connections;
    connections.buildConnections = {
        {BuildType::Workbench_Metal, {WorkbenchType::MetalMachine}},
        {BuildType::Armory, {WorkbenchType::MetalMachine, WorkbenchType::BrickMachine}}};
    EXPECT_EQ(connections.GetBuild(WorkbenchType::MetalMachine), BuildType::Workbench_Metal);
    EXPECT_EQ(connections.GetBuild(WorkbenchType::BrickMachine), BuildType::Armory);
    EXPECT_EQ(connections.GetBuild(WorkbenchType::BalkMachine), BuildType::None);
}

// The two lookups treat a bad level differently. A body is null for an empty path as well as for
// an index outside the list, while a colour is clamped, so -3 gives the first and 7 the last.
TEST(BuildsStorageTest, BodiesAndLevelColoursStayInsideTheirLists) {
    BuildsStorage storage;
    storage.buildPresets = {{BuildType::Fireplace, "篝火", {"builds/fireplace_0", "", "builds/fireplace_2"}}};
    storage.levelGradation = {glm::vec4(0.1f), glm::vec4(0.5f)};
    const BuildPreset* preset = storage.GetBuildPreset(BuildType::Fireplace);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(storage.GetBuildName(BuildType::Fireplace), "篝火");
    EXPECT_EQ(*preset->GetBody(2), "builds/fireplace_2");
    EXPECT_EQ(preset->GetBody(1), nullptr) << "a level without a body";
    EXPECT_EQ(preset->GetBody(3), nullptr);
    EXPECT_EQ(preset->GetBody(-1), nullptr);
    EXPECT_EQ(storage.GetLevelColor(-3), glm::vec4(0.1f));
    EXPECT_EQ(storage.GetLevelColor(7), glm::vec4(0.5f));
}

// The key is what the recipe makes, not what it consumes: Brick finds the entry whose material is
// Rock.
TEST(ResourcesStorageTest, RecipeIsFoundByItsProduct) {
    ResourcesStorage storage;
    storage.receipts = {{ResourceType::Brick, {{ResourceType::Rock, 2}}}};
    ASSERT_NE(storage.GetReceipt(ResourceType::Brick), nullptr);
    EXPECT_EQ(storage.GetReceipt(ResourceType::Brick)->NeedMaterials[0].ResourceType, ResourceType::Rock);
    EXPECT_EQ(storage.GetReceipt(ResourceType::Metal), nullptr);
}

}  // namespace
}  // namespace eh::test
