/*
 * Checks the stand that takes fire artifacts from the hero one at a time, melts its ice as they
 * land and opens its weapon when all points are filled. The stand is built with its drop volume at
 * the hero's feet, so after Carry and Load the transfer runs by itself while RunUntil or Advance
 * moves time on. Progress is read from the stand, from its columns and from the saved record, and
 * the three must agree. To play a restart, a test destroys the stand and adds another with the
 * same index over the same storage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StandTestScene.h"
#include "engine/physics/Collider.h"
#include "game/buildings/ArtifactPoint.h"
#include "game/core/ArmoryBuildEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/hero/WeaponPickUp.h"

namespace eh::test {
namespace {

class StandTest : public ::testing::Test, public StandTestScene {
protected:
    // Adds to what the hero already has, so a second call in one test stacks on the first.
    void Carry(int artifacts) { Backpack().AddResource(ResourceType::FireArtifact, artifacts); }
    // The qualifier is needed, as this function hides the inherited one that takes a resource
    // type.
    int Carried() { return StandTestScene::Carried(ResourceType::FireArtifact); }
    void Load() { GameManagerEvents::PlayerLoadedAction.Raise(); }
    // Lets the columns' animations end.
    void Settle() { Advance(1.2f); }
    // A point counts once its artifact shows and its column is up, so call Settle or let time pass
    // before comparing.
    static std::vector<bool> ArtifactsShown(const Stand& stand) {
        std::vector<bool> shown;
        for (const ArtifactPoint* point : stand.artifactPoints)
            shown.push_back(point->ArtifactShown() && point->ColumnUp());
        return shown;
    }
};

TEST_F(StandTest, TakesOneArtifactAtATimeSavingEachAndMeltsOneStagePerPiece) {
    struct Case {
        const char* what;
        int points, carried, placed, stage;
        bool open;
    };
    // While the stand is closed, the ice stage is one less than the pieces placed: 3 pieces give 2
    // and 1 piece gives 0. Once it is open the stage is -1.
    for (const Case& c :
         {Case{"three into four points", 4, 3, 3, 2, false}, Case{"one into three points", 3, 1, 1, 0, false},
          Case{"more than it needs into three points", 3, 5, 3, -1, true}}) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's own scene, so each case starts with an empty record and only the
        // artifacts it adds.
        StandTestScene scene;
        Stand* stand = scene.AddStand(c.points);
        scene.Backpack().AddResource(ResourceType::FireArtifact, c.carried);
        GameManagerEvents::PlayerLoadedAction.Raise();
        std::vector<int> savedAfterEachPiece;
        for (int piece = 1; piece <= c.placed; ++piece) {
            ASSERT_TRUE(scene.RunUntil([&] { return stand->CollectedArtifacts() == piece; }, 2.0f)) << piece;
            EXPECT_EQ(scene.Carried(ResourceType::FireArtifact), c.carried - piece)
                << "one piece leaves the backpack for each one placed";
            // Read as soon as a piece lands; saving only at the end would not give 1, 2, 3.
            savedAfterEachPiece.push_back(scene.Saved());
        }
        std::vector<int> expected;
        for (int piece = 1; piece <= c.placed; ++piece)
            expected.push_back(piece);
        EXPECT_EQ(savedAfterEachPiece, expected);
        // Time for further pieces to move if they wrongly could: in the last case 2 of the 5 are
        // still in the backpack.
        scene.Advance(2.0f);
        EXPECT_EQ(stand->CollectedArtifacts(), c.placed)
            << "nothing beyond the points, nothing without pieces";
        EXPECT_EQ(stand->ShownIceStage(), c.stage);
        EXPECT_FALSE(stand->iceCubeFirstLevel->ActiveSelf());
        EXPECT_EQ(stand->IsOpen(), c.open);
        EXPECT_EQ(stand->colliderOpened->ActiveSelf(), c.open);
        EXPECT_EQ(stand->colliderClosed->ActiveSelf(), !c.open);
        EXPECT_EQ(stand->weaponTrigger->enabled(), c.open) << "the weapon is out of reach until it opens";
        // Points fill from the first one on, without gaps.
        std::vector<bool> shown(static_cast<std::size_t>(c.points), false);
        for (int i = 0; i < c.placed; ++i)
            shown[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(ArtifactsShown(*stand), shown);
    }
}

TEST_F(StandTest, AReloadedStandResumesHalfFilled) {
    Stand* stand = AddStand(4);
    Carry(2);
    Load();
    ASSERT_TRUE(RunUntil([&] { return stand->CollectedArtifacts() == 2; }, 3.0f));
    ASSERT_EQ(Saved(), 2);

    // The stand is built again, as at the next start, from the saved record.
    scene.Destroy(&stand->GetNode());
    Advance(0.1f);
    Stand* again = AddStand(4);
    Load();
    Settle();
    EXPECT_EQ(again->CollectedArtifacts(), 2);
    EXPECT_EQ(again->ShownIceStage(), 1);
    EXPECT_FALSE(again->iceCubeFirstLevel->ActiveSelf());
    EXPECT_EQ(ArtifactsShown(*again), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(again->IsOpen());

    Carry(3);
    hero->SetPosition({0, 0, 6});  // the hero comes back to it
    Advance(0.2f);
    hero->SetPosition({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return again->IsOpen(); }, 4.0f)) << "the last two pieces open it";
    Advance(1.0f);
    // Two of the four points were still empty, so 3 carried pieces leave 1. The saved 4 counts the
    // pieces from both runs.
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(Saved(), 4);
}

TEST_F(StandTest, TakesPiecesOnlyWhileTheHeroStandsStillBesideIt) {
    Stand* stand = AddStand(4);
    Carry(4);
    Load();
    ASSERT_TRUE(RunUntil([&] { return stand->CollectedArtifacts() == 1; }, 2.0f));
    // Any touch on the stick means the hero is not standing still.
    HoldStick(0.8f);  // the piece already on its way may land
    const int whileSteering = stand->CollectedArtifacts();
    // HoldStick puts the hero back on the same spot at each step, so the stick alone, not
    // distance, causes the pause.
    HoldStick(2.0f);
    EXPECT_EQ(stand->CollectedArtifacts(), whileSteering) << "steering pauses the transfer";
    EXPECT_TRUE(stand->DropRunning()) << "without cancelling it";
    joystick->Reset();
    ASSERT_TRUE(RunUntil([&] { return stand->CollectedArtifacts() == whileSteering + 1; }, 2.0f))
        << "letting go resumes it";

    // 2.2 units from the bar, still in its volume: nothing moves, but the routine waits.
    hero->SetPosition({2.2f, 0, 0});
    Advance(0.8f);
    // Counted after 0.8 seconds so that a piece already in flight is not taken for a new one.
    const int away = stand->CollectedArtifacts();
    Advance(1.5f);
    EXPECT_EQ(stand->CollectedArtifacts(), away);
    EXPECT_TRUE(stand->DropRunning());
    // 5 units: the routine ends.
    hero->SetPosition({5.5f, 0, 0});
    Advance(0.2f);
    EXPECT_FALSE(stand->DropRunning());
}

TEST_F(StandTest, AFullStandOpensAndItsWeaponCompletesItAndRaisesTheArmory) {
    Stand* stand = AddStand(3);
    Carry(3);
    std::vector<int> armoryRaises;
    // The listener writes to a local vector and the action is static, so it is removed again
    // further down, before the vector goes.
    ArmoryBuildEvents::LevelUpAction.Add(this,
                                         [&armoryRaises](int levels) { armoryRaises.push_back(levels); });
    Load();
    ASSERT_TRUE(RunUntil([&] { return stand->IsOpen(); }, 4.0f));
    EXPECT_TRUE(armoryRaises.empty()) << "opening alone takes nothing";
    EXPECT_FALSE(stand->DropRunning()) << "a full stand stops taking";

    hero->SetPosition({0, 0, -1.3f});  // onto the open stand's weapon
    Advance(0.2f);
    hero->SetPosition({0, 0, 0});
    Advance(0.2f);
    // The second step onto the weapon shows that it is not handed out again: the list holds a
    // single raise of 10.
    hero->SetPosition({0, 0, -1.3f});
    Advance(0.2f);
    EXPECT_TRUE(stand->IsCompleted);
    ASSERT_NE(Record(), nullptr);
    EXPECT_TRUE(Record()->IsCompleted);
    EXPECT_EQ(armoryRaises, std::vector<int>{10}) << "taken once";
    ArmoryBuildEvents::LevelUpAction.Remove(this);

    // At the next start the completed stand shows no weapon and takes nothing more.
    scene.Destroy(&stand->GetNode());
    Advance(0.1f);
    Stand* again = AddStand(3);
    Carry(2);
    Load();
    Advance(2.0f);
    EXPECT_TRUE(again->IsCompleted);
    EXPECT_FALSE(again->weaponPickUp->ActiveSelf());
    // Both new pieces stay in the backpack, although the hero stands in the drop volume for two
    // seconds.
    EXPECT_EQ(Carried(), 2);
    EXPECT_FALSE(again->DropRunning());
}

TEST_F(StandTest, AClosedStandsWeaponCannotBeTaken) {
    Stand* stand = AddStand(3);
    Load();
    // The same spot gives the weapon once the stand is open, as the test above shows, so here it
    // is the closed stand that withholds it and not the distance.
    hero->SetPosition({0, 0, -1.3f});
    Advance(0.3f);
    EXPECT_FALSE(stand->IsCompleted);
    EXPECT_TRUE(stand->weaponPickUp->GetComponent<WeaponPickUp>()->weapon->ActiveSelf());
}

}  // namespace
}  // namespace eh::test
