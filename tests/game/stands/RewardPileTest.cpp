/*
 * Checks reward piles, which ask for a video on a tap, pay 25 wood once and keep that in the save
 * record of their world. A test builds a pile from JSON and calls Load, which raises the event
 * after which the pile shows its saved state; it then acts through a tap, a pointer click or the
 * hero's position. Ad requests arrive through a static action and collect in `requests`. The last
 * test turns to scene building and the errors for keys used twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "StandTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerReceiver.h"
#include "game/ads/AdManager.h"
#include "game/buildings/ADRewardResources.h"
#include "game/core/GameManagerEvents.h"
#include "game/presentation/RewardPileSignView.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {
namespace {

// The reward is fixed at 25 Wood, the figure the tests below expect. The world goes in by name and
// decides whose record the id belongs to.
std::string PileObject(const char* name, int id, const char* world = "Basic", float x = 0) {
    return R"({"kind": "ADRewardResources", "name": ")" + std::string(name) + R"(", "position": [)" +
           std::to_string(x) + R"(, 0, 0], "settings": {"RewardID": )" + std::to_string(id) +
           R"(, "rewardResource": "Wood", "rewardCount": 25, "WorldType": ")" + world + R"("}})";
}

class RewardPileTest : public ::testing::Test, public StandTestScene {
protected:
    // The action outlives the fixture, so TearDown must take the listener off again; a later
    // request would otherwise write into a destroyed `requests`.
    void SetUp() override {
        AdManager::ADRequestedAction.Add(this, [this](const std::string& key) { requests.push_back(key); });
    }
    void TearDown() override { AdManager::ADRequestedAction.Remove(this); }
    ADRewardResources* AddPile(const char* name, int id, const char* world = "Basic", float x = 0) {
        return Build(PileObject(name, id, world, x))->GetComponent<ADRewardResources>();
    }
    bool TapSign(const ADRewardResources& pile) {
        // The sign is found by the pile's node name, "Pile_01Sign" for Pile_01, so piles in one
        // scene need different names.
        return TapNamedWidget(scene, pile.GetNode().name + "Sign");
    }
    void Load() { GameManagerEvents::PlayerLoadedAction.Raise(); }

    std::vector<std::string> requests;
};

TEST_F(RewardPileTest, ATapPlaysAVideoAndPaysThePileOncePerWorld) {
    ADRewardResources* pile = AddPile("Pile_01", 3);
    Load();
    ASSERT_TRUE(TapSign(*pile));
    EXPECT_EQ(requests, std::vector<std::string>{"video"});
    // No time passes between the tap and this check: the reward is paid within the tap.
    EXPECT_EQ(Carried(ResourceType::Wood), 25);
    EXPECT_TRUE(pile->IsRewarded);
    EXPECT_FALSE(pile->bodyContainer->ActiveSelf()) << "a taken pile is no longer shown";
    EXPECT_FALSE(TapSign(*pile)) << "nor is its sign";
    // Calling the reward directly goes round the hidden sign and shows that the pile itself
    // refuses a second payment.
    pile->StartReward();
    EXPECT_EQ(Carried(ResourceType::Wood), 25) << "it pays once";

    // The next start: the pile of this world stays taken; the same id in another world does not.
    scene.Destroy(&pile->GetNode());
    Advance(0.1f);
    ADRewardResources* again = AddPile("Pile_01", 3);
    ADRewardResources* elsewhere = AddPile("Pile_T", 3, "Tutorial", 8);
    Load();
    EXPECT_TRUE(again->IsRewarded);
    EXPECT_FALSE(again->bodyContainer->ActiveSelf());
    EXPECT_FALSE(again->uiContainer->ActiveSelf());
    EXPECT_FALSE(elsewhere->IsRewarded);
    EXPECT_TRUE(elsewhere->bodyContainer->ActiveSelf());
    const auto& records = storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic)
                              .WorldRewardResources.worldRewardResources;
    // Neither the rebuilt pile nor the Tutorial one with the same id adds a record to the Basic
    // world.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ID, 3);
    EXPECT_TRUE(records[0].IsRewarded);
}

TEST_F(RewardPileTest, AFingerOnTheSignsFaceTakesThePile) {
    ADRewardResources* pile = AddPile("Pile_01", 3);
    RewardPileSignView* view = RewardPileSignView::Attach(*pile, nullptr);
    ASSERT_NE(view, nullptr);
    Load();
    auto* face = view->FaceCanvas()->GetNode().GetComponent<PointerReceiver>();
    ASSERT_NE(face, nullptr) << "the canvas the finger hits takes the tap itself";
    // The click goes straight to the receiver on the face canvas, so a receiver sitting on another
    // node would not satisfy this test.
    face->onClick.Invoke();
    EXPECT_EQ(Carried(ResourceType::Wood), 25);
    EXPECT_TRUE(pile->IsRewarded);
}

TEST_F(RewardPileTest, TheSignPopsUpWhileTheHeroIsNearAndChangesNothingElse) {
    ADRewardResources* pile = AddPile("Pile_01", 1, "Basic", 6);
    Load();
    Advance(0.5f);
    // The sign hides by its scale, not by being switched off. The pile is at x = 6: out of range
    // from the origin, half a unit away from 5.5.
    EXPECT_FLOAT_EQ(pile->uiContainer->LocalScale().x, 0.0f) << "hidden at a distance";
    hero->SetPosition({5.5f, 0, 0});
    Advance(0.5f);
    EXPECT_FLOAT_EQ(pile->uiContainer->LocalScale().x, 1.0f) << "popped up";
    hero->SetPosition({0, 0, 0});
    Advance(0.5f);
    EXPECT_FLOAT_EQ(pile->uiContainer->LocalScale().x, 0.0f) << "down again";
    EXPECT_FALSE(pile->IsRewarded);
    EXPECT_EQ(Carried(ResourceType::Wood), 0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(RewardPileTest, ASecondObjectWithTheKeyOfAnotherIsADataErrorAtItsKey) {
    struct Case {
        const char* what;
        std::string objects;
        std::string key, problem;
    };
    const std::string stand = R"({"template": "stands/stand", "name": "Stand_%", "position": [%, 0, 0],
                                  "settings": {"StandIndex": 2}})";
    auto standAt = [&](const char* name, int x) {
        // Each call replaces the first % still left, so the name must go in before the position,
        // in the order the template has them.
        std::string s = stand;
        s.replace(s.find('%'), 1, name);
        s.replace(s.find('%'), 1, std::to_string(x));
        return s;
    };
    // Loose pick-ups and piles share one set of RewardIDs within a world. The error is placed at
    // the second object, child 1, and names the first as the holder of the key.
    for (const Case& c :
         {Case{"two piles of one world", PileObject("Pile_A", 4) + "," + PileObject("Pile_B", 4, "Basic", 3),
               "RewardID", "RewardID 4 is already the RewardID of Pile_A"},
          Case{"a pile with a loose pick-up's id",
               R"({"kind": "PickUpResource", "name": "PickUp_Wood_1",
                   "settings": {"resource": "Wood", "RewardID": 4}},)" +
                   PileObject("Pile_A", 4, "Basic", 3),
               "RewardID", "RewardID 4 is already the RewardID of PickUp_Wood_1"},
          Case{"two stands", standAt("A", 0) + "," + standAt("B", 8), "StandIndex",
               "StandIndex 2 is already the StandIndex of Stand_A"}}) {
        SCOPED_TRACE(c.what);
        // A new scene per case keeps the ids of one case from clashing with those of the next.
        DefenceTestScene world;
        try {
            world.Build(R"({"name": "Group", "children": [)" + c.objects + "]}");
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), "test object");
            EXPECT_EQ(error.Path(), "/children/1/settings/" + c.key);
            EXPECT_EQ(error.Problem(), c.problem);
        }
    }
    DefenceTestScene apart;
    // World and id together form the key, so id 4 may stand in both Basic and Tutorial.
    EXPECT_NO_THROW(apart.Build(R"({"name": "Group", "children": [)" + PileObject("Pile_A", 4) + "," +
                                PileObject("Pile_B", 4, "Tutorial", 3) + "]}"))
        << "the same id in two worlds' records";
}

}  // namespace
}  // namespace eh::test
