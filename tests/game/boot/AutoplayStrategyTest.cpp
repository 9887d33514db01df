/*
 * Pins down what the autoplay does first in a given situation. Each case starts from the same
 * midday camp, changes a few facts and compares the first command of the plan that Next returns;
 * the later commands are not looked at. The first table covers which target wins and how its price
 * is gathered, the second what can come before the camp's zone, such as repairs, night, wounds or
 * an offer. Next works from the view alone, so no scene has to run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/boot/AutoplayStrategy.h"

namespace eh::test {
namespace {

using Kind = ScriptCommand::Kind;

// A camp past the tutorial at midday: a zone for 30 wood, wood growing in the open zones, a
// workbench turning wood into balks.
AutoplayView MiddayCamp() {
    // Unchanged, this camp leads to gathering 30 wood, and the cases build on that. The workbench
    // takes a load of 10 wood and turns 2 wood into one balk, numbers that return in the expected
    // counts.
    AutoplayView view;
    view.tutorialComplete = true;
    view.timeOfDay = TimeOfDay::Day;
    view.secondsLeftInPhase = 120.0f;
    view.mineable = {ResourceType::Wood, ResourceType::Rock};
    view.targets.push_back({AutoplayTarget::Kind::Zone, "Zone04_Tree", {}, {{ResourceType::Wood, 30}}});
    view.workbenches.push_back({"WorkbenchWood", ResourceType::Wood, ResourceType::Balk, 0, 10, 2});
    return view;
}

struct Case {
    const char* what;
    std::function<void(AutoplayView&)> change;
    Kind first;
    std::string name;                            // the first command's name (walkto, tap), when it has one
    ResourceType resource = ResourceType::None;  // the first command's resource (gather)
    // The total to hold in the backpack when gathering ends, not the amount to add: with 12 wood
    // held and a price of 30 it is 30.
    int count = 0;
};

class AutoplayStrategyChoice : public ::testing::TestWithParam<Case> {};

TEST_P(AutoplayStrategyChoice, FirstCommandOfThePlan) {
    const Case& c = GetParam();
    AutoplayView view = MiddayCamp();
    c.change(view);
    const AutoplayStrategy::Plan plan = AutoplayStrategy().Next(view);
    // Asserted, as front() on an empty list would be undefined.
    ASSERT_FALSE(plan.commands.empty()) << plan.why;
    const ScriptCommand& first = plan.commands.front();
    EXPECT_EQ(first.kind, c.first) << plan.why;
    if (!c.name.empty()) {
        EXPECT_EQ(first.name, c.name) << plan.why;
    }
    if (c.resource != ResourceType::None) {
        EXPECT_EQ(first.resource, c.resource) << plan.why;
        EXPECT_EQ(first.count, c.count) << plan.why;
    }
}

// Works on a copy, which lets a table entry set this field without spelling out those before it.
AutoplayTarget TilesFromBridge(AutoplayTarget target, int tiles) {
    target.tilesToBridge = tiles;
    return target;
}

AutoplayTarget Defence(AutoplayTarget target, int level) {
    target.holdsTheNight = true;
    target.level = level;
    return target;
}

const AutoplayTarget kBrokenWall{
    AutoplayTarget::Kind::Repair, "{broken}/RepairSign", "{broken}RepairButton", {{ResourceType::Rock, 10}}};

// What the hero works toward and how it gets what a price lacks.
const Case kTargets[] = {
    Case{"lacking wood: mines what the price lacks", [](AutoplayView&) {}, Kind::Gather, "",
         ResourceType::Wood, 30},
    Case{"part of it in the backpack: mines only the rest",
         [](AutoplayView& v) { v.backpack[ResourceType::Wood] = 12; }, Kind::Gather, "", ResourceType::Wood,
         30},
    Case{"the price in the backpack: goes to pay",
         [](AutoplayView& v) { v.backpack[ResourceType::Wood] = 30; }, Kind::WalkTo, "Zone04_Tree"},
    Case{"a building paid whole: walks to its marker first",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Building,
                           "MainBuild",
                           "MainBuildBuildArea",
                           {{ResourceType::Wood, 5}}}};
             v.backpack[ResourceType::Wood] = 5;
         },
         Kind::WalkTo, "MainBuild"},
    Case{"the cheaper of two zones",
         [](AutoplayView& v) {
             // Both are zones, so the price decides: 8 rock against 30 wood.
             v.targets.push_back({AutoplayTarget::Kind::Zone, "Zone03_Stone", {}, {{ResourceType::Rock, 8}}});
         },
         Kind::Gather, "", ResourceType::Rock, 8},
    Case{"a zone before a cheaper trap",
         [](AutoplayView& v) {
             // Kind counts before price: the trap costs 8 against 30 and still waits.
             v.targets.push_back({AutoplayTarget::Kind::Trap, "Trap_01", {}, {{ResourceType::Rock, 8}}});
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"a building a zone waits for: before a cheaper zone",
         [](AutoplayView& v) {
             // The building wins at 80 against 30 because a zone waits for it. The expected 60 is
             // one gathering step, as the price exceeds it and the backpack is empty.
             v.targets.push_back({AutoplayTarget::Kind::NeededBuilding,
                                  "MainBuild",
                                  "MainBuildBuildArea",
                                  {{ResourceType::Rock, 80}}});
         },
         Kind::Gather, "", ResourceType::Rock, 60},
    Case{"a workbench before a cheaper building",
         [](AutoplayView& v) {
             // Listed second and costing 40 against 5, the workbench can win only by its kind.
             v.targets = {
                 {AutoplayTarget::Kind::Building, "Armory", "ArmoryBuildArea", {{ResourceType::Rock, 5}}},
                 {AutoplayTarget::Kind::Workbench,
                  "WorkbenchMetal",
                  "WorkbenchMetalBuildArea",
                  {{ResourceType::Wood, 40}}}};
         },
         Kind::Gather, "", ResourceType::Wood, 40},
    Case{"a target nothing open yields is passed over",
         [](AutoplayView& v) {
             // Ore is neither mineable here nor made by the workbench. Standing first in the list
             // at a price of 1 does not help it.
             v.targets.insert(v.targets.begin(),
                              {AutoplayTarget::Kind::Zone, "Zone05_Ore", {}, {{ResourceType::Ore, 1}}});
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"a product lacking: feeds the workbench that makes it",
         [](AutoplayView& v) {
             // 4 balks at 2 wood each make the expected 8.
             v.targets = {{AutoplayTarget::Kind::Building,
                           "Equipment",
                           "EquipmentBuildArea",
                           {{ResourceType::Balk, 4}}}};
         },
         Kind::Gather, "", ResourceType::Wood, 8},
    Case{"a product and a mined resource lacking, the workbench busy: "
         "mines meanwhile",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Zone,
                           "Zone21_Bridge",
                           {},
                           {{ResourceType::Balk, 80}, {ResourceType::Wood, 20}}}};
             // The 6 wood loaded yield only 3 of the 80 balks, but the workbench is busy, so the
             // hero gathers the 20 wood the price itself asks for.
             v.workbenches[0].loaded = 6;
         },
         Kind::Gather, "", ResourceType::Wood, 20},
    Case{"a product and a mined resource lacking, the workbench idle: "
         "mines its fill and feeds it first",
         [](AutoplayView& v) {
             // 80 balks would take 160 wood; one load of 10 is gathered, ahead of the price's own
             // 20 wood, to get the idle workbench going.
             v.targets = {{AutoplayTarget::Kind::Zone,
                           "Zone21_Bridge",
                           {},
                           {{ResourceType::Balk, 80}, {ResourceType::Wood, 20}}}};
         },
         Kind::Gather, "", ResourceType::Wood, 10},
    Case{"the material for an idle workbench in the backpack: feeds it",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Zone,
                           "Zone21_Bridge",
                           {},
                           {{ResourceType::Balk, 80}, {ResourceType::Wood, 20}}}};
             // 15 wood covers a load of 10, so feeding comes at once although the price's own 20
             // wood is not complete.
             v.backpack[ResourceType::Wood] = 15;
         },
         Kind::WalkTo, "WorkbenchWood/DropPointMachine"},
    Case{"a piece short of the last product: mines the piece and "
         "feeds it",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Building,
                           "Equipment",
                           "EquipmentBuildArea",
                           {{ResourceType::Balk, 1}}}};
             // One balk takes 2 wood and 1 is loaded, which leaves 1 to gather.
             v.workbenches[0].loaded = 1;
         },
         Kind::Gather, "", ResourceType::Wood, 1},
    Case{"products in the making and nothing else lacking: waits at "
         "the output",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Building,
                           "Equipment",
                           "EquipmentBuildArea",
                           {{ResourceType::Balk, 4}}}};
             // The 8 loaded wood become the 4 balks asked for, so feeding more would gain nothing.
             v.workbenches[0].loaded = 8;
         },
         Kind::WalkTo, "WorkbenchWood/Workbench"},
    Case{"a new workbench for the product the bridge asks: before a "
         "cheaper zone",
         [](AutoplayView& v) {
             v.targets.push_back({AutoplayTarget::Kind::Bridge,
                                  "Zone21_Bridge",
                                  {},
                                  {{ResourceType::Wood, 150}, {ResourceType::Metal, 40}}});
             // The last field names the product. It is the metal that the bridge needs and that
             // this camp can neither mine nor make, so the workbench goes ahead of the zone; its
             // 50 rock fit in one step.
             v.targets.push_back({AutoplayTarget::Kind::Workbench,
                                  "WorkbenchMetal",
                                  "WorkbenchMetalBuildArea",
                                  {{ResourceType::Rock, 50}},
                                  ResourceType::Metal});
         },
         Kind::Gather, "", ResourceType::Rock, 50},
    Case{"a bridge before a cheaper zone",
         [](AutoplayView& v) {
             // The bridge costs 230 pieces against 30 and still comes first, as wood and rock are
             // both mineable. Its 150 wood is cut to a step of 60.
             v.targets.push_back({AutoplayTarget::Kind::Bridge,
                                  "Zone21_Bridge",
                                  {},
                                  {{ResourceType::Wood, 150}, {ResourceType::Rock, 80}}});
         },
         Kind::Gather, "", ResourceType::Wood, 60},
    Case{"a bridge nothing open can pay for: the cheaper zone",
         [](AutoplayView& v) {
             // Rock could be gathered, but nothing supplies the metal, and one unobtainable part
             // rules out the whole target.
             v.targets.push_back({AutoplayTarget::Kind::Bridge,
                                  "Zone21_Bridge",
                                  {},
                                  {{ResourceType::Rock, 80}, {ResourceType::Metal, 40}}});
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"a zone inside the wall before a cheaper one outside nearer the bridge",
         [](AutoplayView& v) {
             // The camp's zone is better on both other counts, 1 tile against 5 and 30 wood
             // against 45; lying inside the wall outweighs them.
             v.targets[0].tilesToBridge = 1;
             AutoplayTarget hub = TilesFromBridge(
                 {AutoplayTarget::Kind::Zone, "Zone07_Tree", {}, {{ResourceType::Wood, 45}}}, 5);
             hub.insideTheWall = true;
             v.targets.push_back(hub);
         },
         Kind::Gather, "", ResourceType::Wood, 45},
    Case{"of two zones the one nearer the bridge, though dearer",
         [](AutoplayView& v) {
             // Distance is weighed before price: 1 tile at 40 wood beats 4 tiles at 30.
             v.targets[0].tilesToBridge = 4;
             v.targets.push_back(TilesFromBridge(
                 {AutoplayTarget::Kind::Zone, "Zone16_Tree", {}, {{ResourceType::Wood, 40}}}, 1));
         },
         Kind::Gather, "", ResourceType::Wood, 40},
    Case{"a building a zone far from the bridge waits for: after a "
         "zone nearer it",
         [](AutoplayView& v) {
             // Here the needed building loses its usual lead: it lies 5 tiles from the bridge
             // against 2, and its lower price does not make up for that.
             v.targets[0].tilesToBridge = 2;
             v.targets.push_back(TilesFromBridge({AutoplayTarget::Kind::NeededBuilding,
                                                  "WorkbenchBrick",
                                                  "WorkbenchBrickBuildArea",
                                                  {{ResourceType::Rock, 20}}},
                                                 5));
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"a new workbench for a product already made: after the zone",
         [](AutoplayView& v) {
             v.targets.push_back({AutoplayTarget::Kind::Zone,
                                  "Zone13_Trash",
                                  {},
                                  {{ResourceType::Wood, 80}, {ResourceType::Balk, 10}}});
             // The first workbench already makes balks, so a second source of them gets no
             // priority, unlike the metal workbench above.
             v.targets.push_back({AutoplayTarget::Kind::Workbench,
                                  "WorkbenchWood2",
                                  "WorkbenchWood2BuildArea",
                                  {{ResourceType::Rock, 50}},
                                  ResourceType::Balk});
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"wood in a storage's stack: taken at its pick-up",
         [](AutoplayView& v) {
             // 25 wood is worth the walk even though it does not cover the price of 30; the next
             // case shows that 5 is not.
             v.storages = {{"WoodStorage", ResourceType::Wood, 25}};
         },
         Kind::WalkTo, "WoodStorage/PickUpPoint"},
    Case{"a stack too small to walk to: mined instead",
         [](AutoplayView& v) {
             v.storages = {{"WoodStorage", ResourceType::Wood, 5}};
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"nothing to aim for, a storage holds rock: waits by the fire, the stack left for later",
         [](AutoplayView& v) {
             v.targets.clear();
             v.storages = {{"StoneStorage", ResourceType::Rock, 20}};
         },
         Kind::WalkTo, "Fireplace/Fireplace"},
    Case{"products waiting: takes them at the workbench",
         [](AutoplayView& v) {
             v.targets = {{AutoplayTarget::Kind::Building,
                           "Equipment",
                           "EquipmentBuildArea",
                           {{ResourceType::Balk, 4}}}};
             // Finished products are fetched before more wood is gathered, although 3 balks do not
             // complete the price of 4.
             v.workbenches[0].ready = 3;
         },
         Kind::WalkTo, "WorkbenchWood/Workbench"},
    Case{"the main building behind the open ground: raised before a cheaper zone",
         [](AutoplayView& v) {
             // With the bridges built, 13 open zones put this level 2 target ahead of the zone;
             // the next case, with 12, marks the limit. Of its 100 rock one step of 60 is
             // gathered.
             v.openZones = 13;
             v.everyBridgeBuilt = true;
             v.targets.push_back(Defence({AutoplayTarget::Kind::Building,
                                          "MainBuild",
                                          "MainBuildBuildArea",
                                          {{ResourceType::Rock, 100}}},
                                         2));
         },
         Kind::Gather, "", ResourceType::Rock, 60},
    Case{"the main building in step with the open ground: the zone first",
         [](AutoplayView& v) {
             v.openZones = 12;
             v.everyBridgeBuilt = true;
             v.targets.push_back(Defence({AutoplayTarget::Kind::Building,
                                          "MainBuild",
                                          "MainBuildBuildArea",
                                          {{ResourceType::Rock, 100}}},
                                         2));
         },
         Kind::Gather, "", ResourceType::Wood, 30},
    Case{"the main building behind before the bridge stands: the zone first",
         [](AutoplayView& v) {
             // At 20 zones the limit is long passed, but everyBridgeBuilt is not set, and without
             // it the building gets no lead.
             v.openZones = 20;
             v.targets.push_back(Defence({AutoplayTarget::Kind::Building,
                                          "MainBuild",
                                          "MainBuildBuildArea",
                                          {{ResourceType::Rock, 100}}},
                                         2));
         },
         Kind::Gather, "", ResourceType::Wood, 30},
};

// The time of day, the hero's health, the screen.
const Case kSituations[] = {
    Case{"a broken wall at dusk: mined for and mended before the night",
         [](AutoplayView& v) {
             // With 10 s of day left the hero would otherwise go home; the wall's 10 rock comes
             // first.
             v.secondsLeftInPhase = 10.0f;
             v.targets.push_back(kBrokenWall);
         },
         Kind::Gather, "", ResourceType::Rock, 10},
    Case{"a broken wall paid for: walks to its sign",
         [](AutoplayView& v) {
             v.targets.push_back(kBrokenWall);
             v.backpack[ResourceType::Rock] = 10;
         },
         Kind::WalkTo, "{broken}/RepairSign"},
    Case{"dusk with the wall whole: home for the night",
         [](AutoplayView& v) { v.secondsLeftInPhase = 10.0f; }, Kind::WalkTo, "Fireplace/Fireplace"},
    Case{"night: holds the camp", [](AutoplayView& v) { v.timeOfDay = TimeOfDay::Night; }, Kind::WalkTo,
         "Fireplace/Fireplace"},
    Case{"hurt: heals at the fireplace", [](AutoplayView& v) { v.heroHealth = 30; }, Kind::WalkTo,
         "Fireplace/Fireplace"},
    Case{"hurt a little: works on", [](AutoplayView& v) { v.heroHealth = 60; }, Kind::Gather, "",
         ResourceType::Wood, 30},
    Case{"an offer on the screen: accepted first",
         [](AutoplayView& v) {
             // Low health and night would each send the hero to the fireplace, so the tap shows
             // that an offer outranks both.
             v.offerButton = "BoosterOfferTakeButton";
             v.heroHealth = 10;
             v.timeOfDay = TimeOfDay::Night;
         },
         Kind::Tap, "BoosterOfferTakeButton"},
    Case{"the tutorial running: follows the arrow", [](AutoplayView& v) { v.tutorialComplete = false; },
         Kind::FollowArrow},
    Case{"nothing to aim for: waits by the fire", [](AutoplayView& v) { v.targets.clear(); }, Kind::WalkTo,
         "Fireplace/Fireplace"}};

// GoogleTest allows only letters, digits and underscores in these names and wants them unique
// within a table. Other characters become underscores, so "hurt: heals" gives hurt__heals, and two
// sentences differing only in punctuation would collide.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    // isalnum is undefined for a negative char, hence the cast.
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Targets, AutoplayStrategyChoice, ::testing::ValuesIn(kTargets), CaseName);
INSTANTIATE_TEST_SUITE_P(Situations, AutoplayStrategyChoice, ::testing::ValuesIn(kSituations), CaseName);

// A large price is mined in steps, so that the plan is looked at again on the way.
TEST(AutoplayStrategyTest, MinesALargePriceInSteps) {
    AutoplayView view = MiddayCamp();
    view.targets[0].price[ResourceType::Wood] = 500;
    view.backpack[ResourceType::Wood] = 20;
    AutoplayStrategy strategy;
    const ScriptCommand first = strategy.Next(view).commands.front();
    EXPECT_EQ(first.kind, Kind::Gather);
    // The amount held plus one step, since the count is a total. The step is read from the
    // strategy here, while the tables above spell it out as 60 and have to change along with it.
    EXPECT_EQ(first.count, 20 + strategy.gatherStep);
}

}  // namespace
}  // namespace eh::test
