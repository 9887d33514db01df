/*
 * Plays the Basic camp in a headless game and checks its wall: what a section shows and counts as
 * its health falls, where monsters and survivors can walk, and how repairs, levels and the saved
 * record change it. Each test starts its own game, reaches the main gates through the registry and
 * works on their fences, towers or leaves. Tests that ask for paths first play frames until the
 * navigation is built. Damage, repairs and levels are applied directly to the objects, and the
 * results are read back from health, models, counts and paths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/defence/AdditionalGates.h"
#include "game/defence/AutoGun.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/GatesCore.h"
#include "game/defence/MainGates.h"
#include "game/defence/StatusBarFence.h"
#include "game/defence/Tower.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// The Basic camp's wall: the hub's outer edge from -9 to 9, two sections to a tile edge, the main gates
// in the middle of the east side; fence section 7 is the east side's second (z 3 .. 6), facing zone 13,
// and section 8 the short one beside the main gates. Zones 9 and 13 lie outside the east side.
constexpr int kEastSection = 7;
const glm::vec3 kOutsideEast{12.0f, 0.0f, 4.0f};

// Holds no state of its own: the helpers are static and take the game they work on, because each
// test starts a HeadlessGame with its own arguments.
class CampWall : public ::testing::Test {
protected:
    // The registry knows the gates by an interface, so the cast is what gives the tests the
    // sections, towers and counters of the concrete class.
    static MainGates& Gates(HeadlessGame& game) {
        auto* gates = dynamic_cast<MainGates*>(game.App().Registry().Gates);
        EXPECT_NE(gates, nullptr);
        return *gates;
    }
    static ILocationNavigation& Nav(HeadlessGame& game) { return game.App().Registry().Navigation(); }
    static glm::vec3 Home(HeadlessGame& game) {
        return game.App().Registry().CurrencyWorld->PlayerSpawnPoint->Position();
    }
    // Steps one frame at a time and stops at the first one with a built navigation, giving up
    // after 5 seconds of game time. Path questions belong after this call.
    static void PlayUntilBuilt(HeadlessGame& game) {
        for (float t = 0.0f; t < 5.0f && !Nav(game).IsBuilt(); t += HeadlessGame::kStep)
            game.Frame();
        ASSERT_TRUE(Nav(game).IsBuilt());
    }
    // Takes off the full MaxHealth in one blow, which is enough whatever health the section has
    // left.
    static void Break(Fence& fence) { fence.fenceStats->Damage(fence.fenceStats->MaxHealth, nullptr); }
    // True only when the broken model is on and every intact one is off, so a section showing both
    // at once does not pass as broken. It reads each model's own switch, not whether its parents
    // are active.
    static bool ShowsBroken(const Fence& fence) {
        bool intact = false;
        for (const Node* model : fence.fenceModels)
            intact = intact || model->ActiveSelf();
        return fence.destructedFenceModel->ActiveSelf() && !intact;
    }
};

// The cases are steps on one section and build on each other. With a MaxHealth of 100 the bites
// are 0, 99 and 1, leaving 100, 1 and 0, and the repair brings back 100. The section must hold at
// 1 and give way at exactly 0.
TEST_F(CampWall, SectionsBreakAtZeroHealthAndOpenAGapForMonstersOnly) {
    HeadlessGame game(14, "wall_gap");
    ASSERT_TRUE(game.InPlay());
    PlayUntilBuilt(game);
    MainGates& gates = Gates(game);
    struct Section {
        const char* what;
        int index;
        glm::vec3 outside;
    };
    const Section sections[] = {
        {"a whole section", kEastSection, kOutsideEast},
        {"the short section beside the main gates", kEastSection + 2, {11.0f, 0.0f, -1.0f}},
    };
    for (const Section& section : sections) {
        SCOPED_TRACE(section.what);
        ASSERT_GT(gates.childFences.size(), static_cast<std::size_t>(section.index));
        Fence& fence = *gates.childFences[section.index];
        ASSERT_TRUE(fence.GetNode().ActiveInHierarchy()) << "its hub zone is open";
        ASSERT_GT(fence.fenceStats->MaxHealth, 0);
        EXPECT_EQ(fence.GetNode().tag, Tags::Wall());

        struct Case {
            const char* what;
            int bite;  // what is bitten off now; -1 repairs the wall
            bool broken;
            bool monstersPass;
        };
        // Read before the first bite, so that the final check compares the mended health with what
        // the section started from.
        const int full = fence.fenceStats->MaxHealth;
        const Case cases[] = {
            {"intact: the gate and the fence hold monsters", 0, false, false},
            {"bitten to 1", full - 1, false, false},
            {"bitten to exactly 0", 1, true, true},
            {"repaired", -1, false, false},
        };
        // A bite of 0 neither damages nor repairs, so the first case checks the section as the
        // game set it up.
        for (const Case& c : cases) {
            if (c.bite > 0) fence.fenceStats->Damage(c.bite, nullptr);
            if (c.bite < 0) gates.RepairFences();
            EXPECT_EQ(fence.Destructed, c.broken) << c.what;
            EXPECT_EQ(ShowsBroken(fence), c.broken) << c.what;
            EXPECT_EQ(fence.fenceStats->IsDead, c.broken) << c.what;
            // The count covers the whole wall, not this section alone. It can be 0 or 1 here
            // because the last case repairs everything before the next section has its turn.
            EXPECT_EQ(gates.GetDestructedCount(), c.broken ? 1 : 0) << c.what;
            // No frame is played between the bite or repair and this question, so the navigation
            // has to open and close the gap at once.
            EXPECT_EQ(Nav(game).HasCompletePath(section.outside, Home(game), NavAgentKind::Monster),
                      c.monstersPass)
                << c.what;
        }
        EXPECT_EQ(fence.fenceStats->Health, full) << "mended to full health";
    }
}

// Monsters choose only targets they have a whole path to, and an intact section's own ground is
// closed to them: they bite it from a place outside the wall.
TEST_F(CampWall, MonstersOutsideHaveAWayToWhereTheyBiteASection) {
    HeadlessGame game(14, "wall_bite");
    ASSERT_TRUE(game.InPlay());
    PlayUntilBuilt(game);
    MainGates& gates = Gates(game);
    ASSERT_GT(gates.childFences.size(), static_cast<std::size_t>(kEastSection));
    const Fence& fence = *gates.childFences[kEastSection];
    // This is the place monsters walk to, distinct from the section's own node. The east side
    // faces +x, so a place outside must have the larger x.
    const Node* bitten = fence.TargetTransform();
    ASSERT_NE(bitten, nullptr);
    EXPECT_EQ(bitten->tag, Tags::Wall()) << "bites on it take the wall's damage";
    EXPECT_GT(bitten->Position().x, fence.GetNode().Position().x) << "outside the east side";
    EXPECT_TRUE(Nav(game).HasCompletePath(kOutsideEast, bitten->Position(), NavAgentKind::Monster));
    // The counterpart of the check above: if this path existed, the biting place would lie inside
    // the wall or beside a gap, and reaching it would prove nothing.
    EXPECT_FALSE(Nav(game).HasCompletePath(bitten->Position(), Home(game), NavAgentKind::Monster))
        << "standing there is still outside";
}

// The camp's buildings, mines and wall leave one walkable room: survivors get from their homes to the
// home point, and from the home point to just inside and just outside every gate, and from outside each gate
// a monster gets to where it bites the sections beside it.
TEST_F(CampWall, EveryGateLeadsIntoOneRoomAndItsSectionsCanBeBitten) {
    HeadlessGame game(21, "wall_room");
    ASSERT_TRUE(game.InPlay());
    PlayUntilBuilt(game);
    MainGates& gates = Gates(game);
    // Spelled eh::Gates because inside these tests the plain name means the fixture's helper. The
    // additional gates are looked up from the main gates' parent, and the five expected are the
    // main gates and four more.
    std::vector<const eh::Gates*> all{&gates};
    for (const eh::Gates* g : gates.GetNode().Parent()->GetComponentsInChildren<AdditionalGates>(true))
        all.push_back(g);
    ASSERT_EQ(all.size(), 5u);
    // Survivors start from their homes beside the storages.
    for (const char* home :
         {"WoodStorageSurvivorHome1", "WoodStorageSurvivorHome2", "StoneStorageSurvivorHome1",
          "StoneStorageSurvivorHome2", "OreStorageSurvivorHome1", "OreStorageSurvivorHome2"}) {
        const Node* node = game.App().GetScene().FindNode(home);
        ASSERT_NE(node, nullptr) << home;
        // Asked before the path, so that a home standing on blocked ground is told apart from one
        // that is walkable but cut off.
        EXPECT_TRUE(Nav(game).IsWalkable(node->Position(), NavAgentKind::Survivor)) << home;
        EXPECT_TRUE(Nav(game).HasCompletePath(node->Position(), Home(game), NavAgentKind::Survivor)) << home;
    }
    for (const eh::Gates* g : all) {
        SCOPED_TRACE(g->GetNode().name);
        const glm::vec3 at = g->GetNode().Position();
        // Points from the world's origin to the gate, which works as "outward" because the wall
        // surrounds the origin. The larger component then picks the axis, so a gate off the middle
        // of its side still faces straight out: one at (3, 0, -9) gives about (0.32, 0, -0.95) and
        // the axis (0, 0, -1), with the inside point at z -7.5 and the outside one at z -11.
        const glm::vec3 out = glm::normalize(glm::vec3(at.x, 0.0f, at.z)) * 1.0f;
        const glm::vec3 axis = std::abs(out.x) > std::abs(out.z)
                                   ? glm::vec3(std::copysign(1.0f, out.x), 0, 0)
                                   : glm::vec3(0, 0, std::copysign(1.0f, out.z));
        EXPECT_TRUE(Nav(game).HasCompletePath(Home(game), at - axis * 1.5f, NavAgentKind::Survivor))
            << "inside";
        EXPECT_TRUE(Nav(game).HasCompletePath(Home(game), at + axis * 2.0f, NavAgentKind::Survivor))
            << "outside";
        for (const Fence* fence : gates.childFences) {
            // The dot product below measures how far this place lies from the gate along the axis
            // and ignores the distance sideways. For a gate at x 9 facing +x, a bite at (10, 0, 6)
            // measures 1 and is looked at, while one at (-10, 0, 6) measures -19 and is passed
            // over.
            const glm::vec3 bite = fence->TargetTransform()->Position();
            const glm::vec3 behind = fence->GetNode().Position() - axis * 1.2f;
            // Behind the sections on the gate's side, where no building stands.
            if (std::abs(glm::dot(bite - at, axis)) < 2.0f &&
                Nav(game).IsWalkable(behind, NavAgentKind::Survivor)) {
                EXPECT_TRUE(Nav(game).HasCompletePath(Home(game), behind, NavAgentKind::Survivor))
                    << "behind " << fence->GetNode().name;
            }
            // Keeps the sections next to the gate, by straight distance: from a gate at (9, 0, 0),
            // a bite at (10, 0, 3) is about 3.2 away and is checked, one at (10, 0, 4) is about
            // 4.1 away and is not.
            if (glm::distance(bite, at) > 3.5f) continue;
            EXPECT_TRUE(Nav(game).HasCompletePath(at + axis * 2.0f, bite, NavAgentKind::Monster))
                << fence->GetNode().name;
        }
    }
}

// Only the start zone is open: every gate and the repair point stand on locked hub zones, so none
// shows, while the main gates still answer for the wall.
TEST_F(CampWall, GatesOnALockedHubZoneDoNotShow) {
    HeadlessGame game(1, "wall_hidden");
    ASSERT_TRUE(game.InPlay());
    game.Play(0.5f);
    MainGates& gates = Gates(game);
    ASSERT_NE(gates.buildBody, nullptr);
    // Asks for the whole chain of parents, so a body hidden by a parent counts as hidden too. The
    // gates' own node is checked separately below, since it must stay active while the body does
    // not.
    EXPECT_FALSE(gates.buildBody->ActiveInHierarchy());
    EXPECT_TRUE(gates.GetNode().ActiveInHierarchy()) << "the gates themselves keep working";
    // The lookup has to find the node although it is inactive; a node that is missing altogether
    // fails the next assertion and does not pass for a hidden one.
    const Node* repairer = game.App().GetScene().FindNode("FenceRepairer");
    ASSERT_NE(repairer, nullptr);
    EXPECT_FALSE(repairer->ActiveInHierarchy()) << "the repair point stands on a locked hub zone";
}

// Two separate mechanisms are checked: first the navigation, which lets survivors through and
// holds monsters, then the leaves, which answer to whoever stands at the gate.
TEST_F(CampWall, TheGateLeavesOpenForTheHeroAndSurvivorsButNotForMonsters) {
    HeadlessGame game(10, "wall_gate");
    ASSERT_TRUE(game.InPlay());
    GatesCore& core = *Gates(game).gatesCore;
    ASSERT_TRUE(Gates(game).HasPivots());
    const glm::vec3 gate = core.GetNode().Position();
    PlayUntilBuilt(game);
    const glm::vec3 outside{12.0f, 0.0f, 0.0f};  // zone 9, in front of the main gates
    EXPECT_TRUE(Nav(game).HasCompletePath(outside, Home(game), NavAgentKind::Survivor)) << "through the gate";
    EXPECT_FALSE(Nav(game).HasCompletePath(outside, Home(game), NavAgentKind::Monster)) << "held at the gate";
    struct Case {
        const char* tag;
        int layer;
        bool opens;
    };
    const Case cases[] = {{"Survivor", Layers::Survivor, true}, {"Enemy", Layers::Enemy, false}};
    for (const Case& c : cases) {
        // A bare node with a tag, a layer and a sphere collider is all the gate gets to tell a
        // survivor from an enemy.
        Node* walker = game.App().GetScene().CreateNode(std::string("Walker") + c.tag);
        walker->tag = c.tag;
        walker->layer = c.layer;
        Collider::AddSphere(*walker, 0.4f, true);
        walker->SetPosition(gate + glm::vec3(6.0f, 0.0f, 0.0f));
        game.Play(0.2f);
        EXPECT_FLOAT_EQ(core.Swing(), 0.0f) << c.tag << " far away";
        walker->SetPosition(gate + glm::vec3(0.5f, 0.0f, 0.0f));
        game.Play(0.2f);
        // The absolute value accepts a swing to either side. For the enemy the same line demands
        // that the leaves stay at 70 or less.
        EXPECT_EQ(std::abs(core.Swing()) > 70.0f, c.opens) << c.tag << " at the gate";
        walker->SetPosition(gate + glm::vec3(-8.0f, -1.0f, 0.0f));
        game.Play(0.2f);
        EXPECT_FLOAT_EQ(core.Swing(), 0.0f) << c.tag << " gone: the leaves close behind";
        // Removed, with a little more play, before the next walker is made, so that the two never
        // stand at the gate together.
        game.App().GetScene().Destroy(walker);
        game.Play(0.1f);
    }
}

TEST_F(CampWall, RepairsAtDaybreakAndByPaymentByTheWallTable) {
    HeadlessGame game(14, "wall_repair");
    ASSERT_TRUE(game.InPlay());
    MainGates& gates = Gates(game);
    Fence& first = *gates.childFences[kEastSection];
    Fence& second = *gates.childFences[kEastSection + 1];
    PlayerInventory& backpack = game.App().Storage().concretePlayerData->playerInventory;

    Break(first);
    // Half a section's health counts as half a section in the fractional count but not at all in
    // the whole one: 1.5 against 1. The tolerance allows for integer halving, as with 101, where
    // 50 lost gives 0.495.
    second.fenceStats->Damage(second.fenceStats->MaxHealth / 2, nullptr);
    EXPECT_EQ(gates.GetDestructedCount(), 1);
    EXPECT_NEAR(gates.GetDestructedFenceCount(), 1.5f, 0.01f);
    game.App().Registry().Gates->RepairFences();  // what the clock does at daybreak
    EXPECT_EQ(gates.GetDestructedCount(), 0);
    EXPECT_EQ(second.fenceStats->Health, second.fenceStats->MaxHealth);

    // Level 0 of the wall table asks 5 Wood a broken section: two broken sections cost 10.
    Break(first);
    Break(second);
    StatusBarFence& sign = *first.GetNode().GetComponentInChildren<StatusBarFence>(true);
    // Empties the backpack of Wood first, so the 9 and 10 below are exact whatever the game starts
    // with.
    backpack.DropResource(ResourceType::Wood, backpack.GetResourceCount(ResourceType::Wood));
    backpack.AddResource(ResourceType::Wood, 9);
    EXPECT_FALSE(sign.CanUpgrade()) << "9 Wood is short of 2 x 5";
    backpack.AddResource(ResourceType::Wood, 1);
    ASSERT_TRUE(sign.CanUpgrade());
    // Paying at one section's sign mends every broken section, the second included, and uses up
    // all 10 Wood. It counts as a single paid repair, and the free repair above does not count.
    sign.Pay();
    EXPECT_EQ(gates.GetDestructedCount(), 0);
    EXPECT_EQ(backpack.GetResourceCount(ResourceType::Wood), 0);
    EXPECT_EQ(gates.repairsPaid, 1);
}

TEST_F(CampWall, TheGatesFollowTheMainBuildingAndARestartKeepsLevelsAndHealth) {
    auto game = std::make_unique<HeadlessGame>(14, "wall_level");
    ASSERT_TRUE(game->InPlay());
    MainGates& gates = Gates(*game);
    const int levelZeroHealth = gates.childFences[0]->fenceStats->MaxHealth;
    ASSERT_EQ(gates.BuildLevel, 0);
    for (Tower* tower : gates.childTowers) {
        EXPECT_FALSE(tower->gunBody->ActiveSelf()) << "no gun at level 0";
        const AutoGun* gun = tower->GetNode().GetComponentInChildren<AutoGun>(true);
        ASSERT_NE(gun, nullptr) << "every tower carries a gun";
        // The gun asks for its level through this callable, so it must be set before it is called.
        // The same question after the level-up must give the new level.
        ASSERT_TRUE(gun->towerLevel);
        EXPECT_EQ(gun->towerLevel(), 0);
    }

    LocationZones& location = *game->App().Registry().CurrencyWorld;
    Build* mainBuild = nullptr;
    for (IBuild* build : location.Builds)
        if (build->GetBuildType() == BuildType::MainBuild) mainBuild = dynamic_cast<Build*>(build);
    ASSERT_NE(mainBuild, nullptr);
    const Node* gunPost = mainBuild->GetNode().Find("GunPost");
    ASSERT_NE(gunPost, nullptr);
    EXPECT_FALSE(gunPost->ActiveInHierarchy()) << "no gun beside a main building not built yet";
    // Only the main building is raised; the gates, sections and towers get no call of their own
    // and must follow during the play that comes next.
    mainBuild->LevelUp(2);
    game->Play(2.0f);
    EXPECT_EQ(gates.BuildLevel, 2);
    EXPECT_TRUE(gunPost->ActiveInHierarchy()) << "the main building's gun stands beside it";
    Fence& fence = *gates.childFences[kEastSection];
    EXPECT_GT(fence.fenceStats->MaxHealth, levelZeroHealth) << "stronger sections";
    // The models are indexed by level, so the level-2 one must be on and the level-0 one off.
    EXPECT_TRUE(fence.fenceModels[2]->ActiveSelf() && !fence.fenceModels[0]->ActiveSelf())
        << "the level-2 look";
    for (Tower* tower : gates.childTowers) {
        EXPECT_EQ(tower->TowerLevel, 2);
        EXPECT_TRUE(tower->towersBody[2]->ActiveSelf());
        const AutoGun* gun = tower->GetNode().GetComponentInChildren<AutoGun>(true);
        EXPECT_EQ(gun->towerLevel(), 2) << "the gun hears its tower's level";
        EXPECT_EQ(gun->ShootDamage, tower->ShootDamage) << "and shoots with the tower's arrows";
    }
    // What a restart reads back: the record keeps each section's health and broken state.
    Break(fence);
    Fence& bitten = *gates.childFences[kEastSection + 1];
    // The section must have more than 30 health here, as the record below enters it as bitten but
    // not broken.
    bitten.fenceStats->Damage(30, nullptr);
    const int bittenHealth = bitten.fenceStats->Health;
    gates.SaveGatesData();
    // Mends the live wall before the record is written and loaded, so the damage seen afterwards
    // has to come from the record and cannot be left over from the blows above.
    gates.RepairFences();
    game->App()
        .Storage()
        .concretePlayerData->GetCurrencyWorld(WorldType::Basic)
        .WorldGates.UpdateGatesDate(BuildType::MainGates,
                                    {{fence.FenceType, 0, true}, {bitten.FenceType, bittenHealth, false}});
    // As at start-up, before play begins.
    game->App().Registry().InGame = false;
    gates.LoadBuild();
    game->App().Registry().InGame = true;
    game->Frame();
    EXPECT_EQ(gates.BuildLevel, 2) << "the level comes back from the record";
    EXPECT_TRUE(fence.Destructed && ShowsBroken(fence)) << "a broken section stays broken";
    EXPECT_EQ(bitten.fenceStats->Health, bittenHealth);
}

}  // namespace
}  // namespace eh::test
