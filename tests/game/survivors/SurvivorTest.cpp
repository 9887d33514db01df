/*
 * Plays the wood storage's survivors in the whole headless game and checks how they choose trees,
 * carry wood home and fill the stack. StartWork levels the storage and runs frames until the first
 * survivor is at work or its wait ends; a test then changes the world or the survivor by hand, and
 * PlayUntil runs frames until a condition holds or its seconds run out. The checks read the
 * survivor's state, its agent target and its running counts of mined, unloaded and lost pieces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SurvivorsGame.h"
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/survivors/SurvivorInventory.h"

namespace eh::test {
namespace {

TEST_F(Survivors, WorkFromIdleToMiningToUnloadingAndBack) {
    StartWork(1);
    Survivor& worker = Worker(0);
    ASSERT_FALSE(Worker(1).GetNode().ActiveSelf()) << "a level 1 storage has one survivor";
    const glm::vec3 home = worker.GetNode().Position();
    struct Phase {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> reached;
        float seconds;
    };
    // Each phase begins where the last one left the survivor, so the order cannot change: it needs
    // a tree before it can fill its backpack, and must unload before it can go back.
    const Phase phases[] = {
        {"no tree stands: it idles", [&] { KeepOnly({}); },
         [&] { return worker.survivorState == SurvivorState::Fireplace && !worker.GetAgentTarget(); }, 2.0f},
        {"a tree stands again: it walks to it",
         [&] { KeepOnly({NearestAndFarthestReachable(worker).first}); },
         [&] {
             // Looking for the nearest tree has already put the survivor into Mine, so the state
             // alone would prove little; being more than 0.5 from home shows that it walks.
             return worker.survivorState == SurvivorState::Mine && worker.GetAgentTarget() &&
                    glm::distance(worker.GetNode().Position(), home) > 0.5f;
         },
         10.0f},
        {"at the tree it mines", [] {}, [&] { return worker.minedCount > 0; }, 30.0f},
        {"a full backpack goes home", [] {},
         [&] {
             return worker.survivorState == SurvivorState::UnLoading &&
                    worker.GetAgentTarget() == static_cast<IMine*>(&Unloading());
         },
         60.0f},
        {"it unloads into the stack", [] {},
         [&] { return worker.unloadedCount > 0 && Stack().GetLoaded() > 0; }, 30.0f},
        {"emptied, it goes back to mining", [] {},
         [&] {
             return worker.survivorState == SurvivorState::Mine && worker.GetAgentTarget() &&
                    worker.GetAgentTarget() != static_cast<IMine*>(&Unloading());
         },
         30.0f},
    };
    for (const Phase& phase : phases) {
        phase.arrange();
        EXPECT_TRUE(PlayUntil(phase.reached, phase.seconds)) << phase.what;
    }
}

TEST_F(Survivors, AStorageSendsOutOneSurvivorPerLevelUpToTwo) {
    struct Case {
        int level;
        bool firstOut;
        bool secondOut;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    game.Play(3.0f);
    for (const Case& c : cases) {
        // Levelled directly, because StartWork would wait for the first survivor to be at work,
        // and level 0 sends nobody out.
        LevelStorage(c.level);
        game.Play(2.0f);
        EXPECT_EQ(Worker(0).GetNode().ActiveInHierarchy(), c.firstOut) << "level " << c.level;
        EXPECT_EQ(Worker(1).GetNode().ActiveInHierarchy(), c.secondOut) << "level " << c.level;
    }
}

TEST_F(Survivors, ASurvivorHiddenWhileItsContactReArmsStillMinesWhenBroughtBack) {
    StartWork(1);
    Survivor& worker = Worker(0);
    // No frame runs between the raise and the hiding, so whatever nightfall sets going over time
    // has had no frame to finish when the node goes inactive.
    GlobalTimerEvents::TimeOfDayChangedAction.Raise(TimeOfDay::Night);
    worker.GetNode().SetActive(false);
    game.Play(1.0f);
    ASSERT_TRUE(worker.GetNode().ActiveSelf()) << "its storage brings it back";
    const int before = worker.minedCount;
    EXPECT_TRUE(PlayUntil([&] { return worker.minedCount > before; }, 30.0f));
}

TEST_F(Survivors, TheNearestOpenFreeReachableTreeIsChosen) {
    StartWork(2);  // both survivors are out, so that the other one's tree counts as busy
    Survivor& worker = Worker(0);
    Survivor& other = Worker(1);
    auto [nearest, farthest] = NearestAndFarthestReachable(worker);
    IMine* locked = LockedTree();
    ASSERT_TRUE(nearest && farthest && locked && nearest != farthest);
    ASSERT_GE(DistanceTo(worker, farthest), 5.0f) << "the search takes any tree closer than 5 at once";
    Node* movedTree = nearest->ResourceTransform;
    const glm::vec3 treeAt = movedTree->Position();
    // Zone 5 is locked, so a tree moved there has no path from the survivor. Nothing here changes
    // the tree's ZoneParent, so the case turns on the path and not on the zone's lock.
    const glm::vec3 inLockedZone = Location().GetLocationZone(5)->GetNode().Position();
    ASSERT_TRUE(Location().GetLocationZone(5)->IsLocked);

    struct Case {
        const char* what;
        std::vector<IMine*> standing;
        std::function<void()> arrange;
        IMine* expected;
    };
    const Case cases[] = {
        {"nearest wins", {farthest, nearest}, [] {}, nearest},
        {"a tree in a locked zone is skipped", {locked, farthest}, [] {}, farthest},
        {"another survivor's tree is skipped",
         {nearest, farthest},
         [&] { other.agentTarget = nearest; },
         farthest},
        {"a tree no path leads to is skipped",
         {nearest, farthest},
         [&] { movedTree->SetPosition(inLockedZone); },
         farthest},
        {"no tree: none", {}, [] {}, nullptr},
    };
    for (const Case& c : cases) {
        KeepOnly(c.standing);
        // This comes after KeepOnly and just before the choice with no frame between, so the other
        // survivor cannot replace the target set for it by hand.
        c.arrange();
        EXPECT_EQ(Choose(worker), c.expected) << c.what;
        // Both changes are undone for the next case. If the other survivor still held nearest, the
        // case of the tree without a path could skip it as busy and pass without trying the path.
        other.agentTarget = nullptr;
        movedTree->SetPosition(treeAt);
    }
}

TEST_F(Survivors, TwoSurvivorsNeverWorkTheSameTree) {
    StartWork(2);
    ASSERT_TRUE(Worker(1).GetNode().ActiveSelf()) << "a level 2 storage has both survivors";
    int shared = 0, bothMining = 0;
    for (float t = 0.0f; t < 90.0f; t += HeadlessGame::kStep) {
        game.Frame();
        IMine* first = Worker(0).GetAgentTarget();
        IMine* second = Worker(1).GetAgentTarget();
        // Two survivors going home share the unloading point as agent target, which is no clash,
        // so only frames with both in Mine count.
        if (Worker(0).survivorState != SurvivorState::Mine || Worker(1).survivorState != SurvivorState::Mine)
            continue;
        if (!first || !second) continue;
        ++bothMining;
        shared += first == second;
    }
    // Without this, a run in which the two never mined at the same time would leave shared at 0
    // and pass.
    EXPECT_GT(bothMining, 0);
    EXPECT_EQ(shared, 0);
    EXPECT_GT(Worker(0).minedCount, 0);
    EXPECT_GT(Worker(1).minedCount, 0);
}

TEST_F(Survivors, ALoadThatDoesNotFitAFullStackIsLost) {
    StartWork(1);
    Survivor& worker = Worker(0);
    const int capacity = Unloading().Capacity();
    // The stack starts one piece over its capacity, so none of the 4 pieces added below fits: 4
    // lost, 0 unloaded, and the stack stays at capacity + 1.
    Stack().Init(capacity + 1, capacity);
    worker.survivorInventory->Items().AddResource(ResourceType::Wood, 4);
    worker.ChangeState(SurvivorState::UnLoading);
    EXPECT_TRUE(PlayUntil([&] { return worker.lostCount > 0; }, 40.0f));
    // PlayUntil stops after the first frame that loses anything, so exactly 4 means the whole load
    // goes in one frame.
    EXPECT_EQ(worker.lostCount, 4);
    EXPECT_EQ(worker.unloadedCount, 0);
    EXPECT_EQ(Stack().GetLoaded(), capacity + 1);
    EXPECT_TRUE(worker.survivorInventory->IsEmpty());
    game.Play(1.0f);
    EXPECT_EQ(worker.survivorState, SurvivorState::Fireplace) << "its stack is full: nothing to mine for";
}

TEST_F(Survivors, EveryPieceMinedIsCarriedStackedCollectedOrLost) {
    StartWork(2);
    game.Play(60.0f);
    auto* pickUp = Storage().GetNode().Find("PickUpPoint")->GetComponent<PickUpResourcesPoint>();
    const int collected = Stack().GetLoaded();
    pickUp->PickUp();
    EXPECT_GT(collected, 0);
    EXPECT_EQ(Stack().GetLoaded(), 0);
    game.Play(40.0f);
    // Out of play the survivors stand still and what is in the air lands.
    game.App().Registry().InGame = false;
    game.Play(3.0f);
    int mined = 0, carried = 0, unloaded = 0, lost = 0;
    for (int i = 0; i < 2; ++i) {
        mined += Worker(i).minedCount;
        carried += Worker(i).survivorInventory->TotalCount();
        unloaded += Worker(i).unloadedCount;
        lost += Worker(i).lostCount;
    }
    EXPECT_GT(mined, collected);
    // The stack now holds only what landed after the pick-up. With 30 collected and 12 stacked
    // since, unloaded must be 42; with 5 still carried and none lost, mined must be 47.
    EXPECT_EQ(unloaded, collected + Stack().GetLoaded());
    EXPECT_EQ(mined, carried + unloaded + lost);
    game.App().Registry().InGame = true;
}

TEST_F(Survivors, ARestartKeepsTheStorageItsLevelItsStackAndItsSurvivors) {
    StartWork(2);
    ASSERT_TRUE(PlayUntil([&] { return Stack().GetLoaded() >= 5; }, 120.0f));
    const int stacked = Stack().GetLoaded();
    // Only a number is kept across the restart: Storage, Stack and Worker look their objects up
    // again at each call.
    game.Restart();
    ASSERT_TRUE(game.InPlay());
    EXPECT_EQ(Storage().BuildLevel, 2);
    EXPECT_EQ(Stack().GetLoaded(), stacked);
    EXPECT_EQ(
        Record().SurvivourStorages.GetCollectedResourceMainStorage(StorageType::None, ResourceType::Wood),
        stacked);
    EXPECT_TRUE(PlayUntil([&] { return Worker(0).ScenarioRunning() && Worker(1).ScenarioRunning(); }, 3.0f))
        << "both survivors are back at work";
}

}  // namespace
}  // namespace eh::test
