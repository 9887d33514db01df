/*
 * Takes the five kinds of artifact box from closed to open and through a reload from their saved
 * record. A test makes a box, gives it its guards, buttons or roots and then wakes it, so that the
 * box wakes complete. Changes to its condition are followed by Look() or Run() before the panel's
 * texts and the open button are checked. One parameterised test puts the kinds through the same
 * course; the tests after it cover what is special to a kind. A restart is played by making a
 * second box with the first one's index, which is the key to the saved record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/core/CineCameraControllerEvents.h"
#include "game/core/FindedObjectUIEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/quests/BoxFixture.h"

namespace eh::test {
namespace {

// One kind of box: how to build it, its panel's text while closed, and what meets its condition.
struct BoxCase;
// Declared ahead of the struct so that gtest finds it wherever it prints a parameter; otherwise a
// failing case would be shown as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os);

struct BoxCase {
    const char* kind;
    const char* waitingText;
    // Hands back a box that is already awake.
    std::function<ArtifactBox*(BoxTest&)> make;
    // Changes the world so that the condition holds, and leaves the refresh to the test.
    std::function<void(BoxTest&, ArtifactBox*)> meet;
    // The button's label while the condition does not hold; empty when it is hidden then.
    const char* labelWhileWaiting = "";
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.kind;
}

// The using lines make these helpers public here, so that the lambdas of the case table, which are
// not members of the fixture, can call them.
class BoxKindTest : public BoxTest, public ::testing::WithParamInterface<BoxCase> {
public:
    using BoxTest::AddButton;
    using BoxTest::AddGuard;
    using BoxTest::AddRoots;
    using BoxTest::Backpack;
    using BoxTest::MakeBox;
    using BoxTest::SetCode;
    using BoxTest::Wake;
};

TEST_P(BoxKindTest, ShowsItsTextUntilTheConditionHoldsThenTheOpenButton) {
    const BoxCase& c = GetParam();
    ArtifactBox* box = c.make(*this);
    // Close enough for the panel to notice the hero, which it is given half a second to do.
    hero->SetPosition(box->GetNode().Position() + glm::vec3(0.8f, 0, 0));
    Run(0.5f);
    EXPECT_TRUE(box->keyBoxUI->HeroNear());
    EXPECT_EQ(box->keyBoxUI->interactableText, c.waitingText);
    EXPECT_FALSE(box->ConditionMet());
    EXPECT_FALSE(box->particleOpened->ActiveSelf());
    // The quest case is the one with a label here. For the other four the button must be hidden
    // and a tap on it refused.
    if (*c.labelWhileWaiting) {
        EXPECT_EQ(Button(box).labelText, c.labelWhileWaiting);
    } else {
        EXPECT_FALSE(Button(box).Shown());
        EXPECT_FALSE(TapOpen(box));
    }

    // `meet` touches the guards, buttons, roots or backpack but not the panel; Look() lets the box
    // take the change up.
    c.meet(*this, box);
    Look();
    EXPECT_TRUE(box->ConditionMet());
    EXPECT_EQ(box->keyBoxUI->interactableText, "点击打开");
    EXPECT_EQ(Button(box).labelText, "打开");
    EXPECT_TRUE(Button(box).Shown());
    EXPECT_TRUE(box->particleOpened->ActiveSelf());

    // The box counts as no longer closed from the tap on, while reward and record are checked
    // after the opening time. The extra 0.1 s carries the run past its end.
    ASSERT_TRUE(TapOpen(box));
    EXPECT_FALSE(box->IsClosed);
    Run(ArtifactBox::kOpeningSeconds + 0.1f);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::FireArtifact), 2)
        << "the reward goes to the inventory";
    // CanOpen tells that the condition was met, IsLocked false that the box was really opened. A
    // roots box can be saved with the first and not the second.
    EXPECT_FALSE(Record(box->boxIndex).IsLocked);
    EXPECT_TRUE(Record(box->boxIndex).CanOpen);
    EXPECT_FALSE(box->particleOpened->ActiveSelf());
}

// Expects a BoxKindTest behind the reference, as the table's test passes itself; the casts are not
// valid for another fixture.
ArtifactBox* PricedBox(BoxTest& t) {
    auto* box =
        static_cast<BoxKindTest&>(t).MakeBox<ArtifactBox, KeyBoxUI>("PriceBox", 0, {{ResourceType::Wood, 5}});
    static_cast<BoxKindTest&>(t).Wake(box);
    return box;
}

// The last argument names a test after its kind, so the kinds must be distinct and made of
// letters, digits or underscores, as gtest demands of a name.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BoxKindTest,
    ::testing::Values(BoxCase{"ArtifactBox", "需要资源", PricedBox,
                              [](BoxTest& t, ArtifactBox*) {
                                  // Exactly the price, so the condition is met at its lower bound.
                                  static_cast<BoxKindTest&>(t).Backpack().AddResource(ResourceType::Wood, 5);
                              }},
                      BoxCase{"ArtifactBoxQuest", "需要资源",
                              [](BoxTest& t) -> ArtifactBox* {
                                  auto& k = static_cast<BoxKindTest&>(t);
                                  auto* box = k.MakeBox<ArtifactBoxQuest, KeyBoxUIQuest>(
                                      "QuestBox", 1, {{ResourceType::Key, 1}});
                                  k.Wake(box);
                                  return box;
                              },
                              [](BoxTest& t, ArtifactBox*) {
                                  static_cast<BoxKindTest&>(t).Backpack().AddResource(ResourceType::Key, 1);
                              },
                              "寻找钥匙"},
                      BoxCase{"ArtifactBoxMonsters", "杀死怪物",
                              [](BoxTest& t) -> ArtifactBox* {
                                  auto& k = static_cast<BoxKindTest&>(t);
                                  auto* box =
                                      k.MakeBox<ArtifactBoxMonsters, KeyBoxUIMonsters>("GuardedBox", 2);
                                  k.AddGuard(box);
                                  k.AddGuard(box);
                                  k.Wake(box);
                                  return box;
                              },
                              [](BoxTest&, ArtifactBox* box) {
                                  // Sets the state by hand instead of dealing damage, so no time
                                  // has to pass for a fight. Both guards must be down.
                                  for (Enemy* guard : static_cast<ArtifactBoxMonsters*>(box)->Enemies)
                                      guard->EnemyState = EnemyState::Dead;
                              }},
                      BoxCase{"ArtifactBoxPuzzle", "密码",
                              [](BoxTest& t) -> ArtifactBox* {
                                  auto& k = static_cast<BoxKindTest&>(t);
                                  auto* box = k.MakeBox<ArtifactBoxPuzzle, KeyBoxUIPuzzle>("PuzzleBox", 3);
                                  for (int n : {1, 2, 3})
                                      k.AddButton(box, n);
                                  // Differs from the order in which the buttons are added, so
                                  // pressing them in that order would not do.
                                  k.SetCode(box, {3, 1, 2});
                                  k.Wake(box);
                                  return box;
                              },
                              [](BoxTest&, ArtifactBox* box) {
                                  auto* puzzle = static_cast<ArtifactBoxPuzzle*>(box);
                                  // Goes through the code and looks the button up by its number,
                                  // since the list of buttons is not in the code's order.
                                  for (int n : {3, 1, 2})
                                      for (KeyBoxButton* b : puzzle->keyBoxButtons)
                                          if (b->ButtonNumber == n) b->Press();
                              }},
                      BoxCase{"ArtifactBoxRoots", "破坏",
                              [](BoxTest& t) -> ArtifactBox* {
                                  auto& k = static_cast<BoxKindTest&>(t);
                                  auto* box = k.MakeBox<ArtifactBoxRoots, KeyBoxUIRoots>("RootsBox", 4);
                                  // Three health and four pieces, in that order.
                                  k.AddRoots(box, 3, 4);
                                  k.Wake(box);
                                  return box;
                              },
                              [](BoxTest&, ArtifactBox* box) {
                                  BoxRoots* roots = static_cast<ArtifactBoxRoots*>(box)->BoxRoots;
                                  // Hits until the roots report themselves destroyed, which keeps
                                  // this lambda free of the health given above.
                                  while (!roots->Destructed)
                                      roots->StartMine(1, nullptr, true);
                              }}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.kind); });

// ---------------------------------------------------------------- priced boxes

TEST_F(BoxTest, PriceLinesShowHeldAgainstNeededInTheirColours) {
    auto* box =
        MakeBox<ArtifactBox, KeyBoxUI>("PriceBox", 0, {{ResourceType::Key, 1}, {ResourceType::Wood, 50}});
    Wake(box);
    Backpack().AddResource(ResourceType::Key, 1);
    Backpack().AddResource(ResourceType::Wood, 49);
    Look();
    // The key is covered, 1 of 1, and takes the reward colour; the wood is one short, 49 of 50,
    // and takes the warning colour. One line that falls short is enough to hold back button and
    // glow.
    const auto lines = box->keyBoxUI->ShownViews();
    ASSERT_EQ(lines.size(), 2u);
    const GameParameters& colours = config.GameParameters();
    EXPECT_EQ(lines[0]->text, "1/1");
    EXPECT_EQ(lines[0]->color, colours.ColorRewardStatusBar());
    EXPECT_EQ(lines[1]->text, "49/50");
    EXPECT_EQ(lines[1]->color, colours.ColorWarrningNeedBuild);
    EXPECT_FALSE(Button(box).Shown());
    EXPECT_FALSE(box->particleOpened->ActiveSelf());

    Backpack().AddResource(ResourceType::Wood, 1);
    Look();
    EXPECT_EQ(box->keyBoxUI->ShownViews()[1]->text, "50/50");
    EXPECT_TRUE(box->particleOpened->ActiveSelf());
    EXPECT_EQ(Button(box).labelText, "打开");
    EXPECT_TRUE(Button(box).Shown());
}

TEST_F(BoxTest, OpeningTakesThePriceAtOnce) {
    auto* box =
        MakeBox<ArtifactBox, KeyBoxUI>("PriceBox", 0, {{ResourceType::Key, 1}, {ResourceType::Wood, 50}});
    Wake(box);
    Backpack().AddResource(ResourceType::Key, 1);
    Backpack().AddResource(ResourceType::Wood, 60);
    Look();
    ASSERT_TRUE(TapOpen(box));
    // Checked before time runs on, so the payment cannot wait for the opening to end. Of 60 wood
    // the price takes 50 and leaves 10.
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Key), 0);
    EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Wood), 10);
    EXPECT_EQ(std::string(box->StateName()), "Opening");
    Run(ArtifactBox::kOpeningSeconds + 0.1f);
    EXPECT_EQ(std::string(box->StateName()), "Open");
}

// The reward is added at once; icons fly (and the found pop-up is raised) as many times as the drop
// size for what the player already held.
TEST_F(BoxTest, RewardFliesAsManyIconsAsTheDropSize) {
    struct Case {
        int held;
        int flights;
    };
    // Holding 0 coins gives no flight and holding 30 gives 25, while the reward is 100 coins in
    // both rounds.
    for (const Case c : {Case{0, 0}, Case{30, 25}}) {
        // The amount held serves as the box index too, which keeps the records of the two boxes
        // apart.
        auto* box = MakeBox<ArtifactBox, KeyBoxUI>("CoinBox" + std::to_string(c.held), c.held, {});
        box->boxContents = {{ResourceType::Coin, 100}};
        Wake(box);
        // Drops the 100 coins paid out in the round before, so that the amount held is exact.
        Backpack().Clear();
        Backpack().AddResource(ResourceType::Coin, c.held);
        int flights = 0, found = 0;
        // The listener ignores the callback it is handed. The coins must be in the backpack all
        // the same, so the reward does not hang on an icon landing.
        ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Add(
            this, [&](glm::vec3, Node*, ResourceType, std::function<void()>, bool, float) { ++flights; });
        FindedObjectUIEvents::ShowFindedObjectAction.Add(this, [&](ResourceType type, int count) {
            EXPECT_EQ(type, ResourceType::Coin);
            EXPECT_EQ(count, 100);
            ++found;
        });
        // Called directly to pay out without the tap and the opening time.
        box->CompletedOpenChest();
        // The events are global and the listeners hold this round's counters by reference; left in
        // place, a later raise would write to variables that are gone.
        ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Remove(this);
        FindedObjectUIEvents::ShowFindedObjectAction.Remove(this);
        EXPECT_EQ(Backpack().GetResourceCount(ResourceType::Coin), c.held + 100);
        EXPECT_EQ(flights, c.flights) << "held " << c.held;
        EXPECT_EQ(found, c.flights) << "held " << c.held;
    }
}

// ---------------------------------------------------------------- guarded boxes

TEST_F(BoxTest, GuardedBoxCountsItsGuardsAndTheyStayDownOnceItIsOpen) {
    auto* box = MakeBox<ArtifactBoxMonsters, KeyBoxUIMonsters>("GuardedBox", 2);
    Enemy* first = AddGuard(box);
    Enemy* second = AddGuard(box);
    Wake(box);
    first->EnemyState = EnemyState::Dead;
    Look();
    auto lines = box->keyBoxUI->ShownViews();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->mode, KeyBoxResourceItemView::Mode::Kills);
    EXPECT_EQ(lines[0]->enemy, EnemyType::Siren);
    // One of the two guards is down.
    EXPECT_EQ(lines[0]->text, "1/2");

    second->GetNode().SetActive(false);  // a guard gone from the world counts as down
    Look();
    EXPECT_TRUE(box->ConditionMet());
    EXPECT_EQ(box->keyBoxUI->ShownViews()[0]->text, "2/2");

    first->EnemyState = EnemyState::FindTarget;  // it came back before the box was opened
    Look();
    // The condition follows the guards as they are now, so a closed box can lose it again.
    EXPECT_FALSE(box->ConditionMet());
    EXPECT_FALSE(Button(box).Shown());

    first->EnemyState = EnemyState::Dead;
    Look();
    ASSERT_TRUE(TapOpen(box));
    Run(ArtifactBox::kOpeningSeconds + 0.1f);
    // Opening switches the return off for the dead guard and the hidden one alike.
    EXPECT_FALSE(first->AutoRespawn);
    EXPECT_FALSE(second->AutoRespawn);
}

// ---------------------------------------------------------------- puzzle boxes

class PuzzleBoxTest : public BoxTest {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base's, so it is called by hand, before a box is made.
        BoxTest::SetUp();
        box = MakeBox<ArtifactBoxPuzzle, KeyBoxUIPuzzle>("PuzzleBox", 3);
        for (int n : {1, 2, 3})
            buttons.push_back(AddButton(box, n));
        SetCode(box, {3, 1, 2});
        Wake(box);
    }
    // Numbers start at 1 and the vector at 0, so `number` must be 1 to 3, and buttons[2] is the
    // button with the number 3.
    void Step(int number) { buttons[number - 1]->Press(); }
    // The flags are in the order of the code 3, 1, 2 and not of the buttons: after Step(3) they
    // read true, false, false.
    std::vector<bool> Correct() const {
        std::vector<bool> correct;
        for (const NumericChest& entry : dynamic_cast<KeyBoxUIPuzzle*>(box->keyBoxUI)->NumericChests)
            correct.push_back(entry.IsCorrect);
        return correct;
    }

    ArtifactBoxPuzzle* box = nullptr;
    std::vector<KeyBoxButton*> buttons;
};

TEST_F(PuzzleBoxTest, PanelShowsTheCodeLitAsItIsEntered) {
    Step(3);
    Look();
    // The lines follow the code as well. Its first digit, 3, has been entered and is lit, while
    // the next, 1, still waits.
    const auto lines = box->keyBoxUI->ShownViews();
    ASSERT_EQ(lines.size(), 3u);
    const auto* panel = dynamic_cast<KeyBoxUIPuzzle*>(box->keyBoxUI);
    EXPECT_EQ(lines[0]->text, "3");
    EXPECT_EQ(lines[0]->color, panel->colorCorrect);
    EXPECT_EQ(lines[1]->text, "1");
    EXPECT_EQ(lines[1]->color, panel->colorNotCorrect);
    EXPECT_EQ(lines[2]->text, "2");
    EXPECT_EQ(Correct(), (std::vector<bool>{true, false, false}));
}

TEST_F(PuzzleBoxTest, WrongStepResetsEveryButtonAndFlashesTheWrongOne) {
    Step(3);
    EXPECT_TRUE(buttons[2]->Pressed);
    EXPECT_EQ(buttons[2]->CurrentColor(), buttons[2]->pressedButtonColor);
    // After 3 the code wants 1, so 2 is wrong.
    Step(2);
    EXPECT_TRUE(box->pressedButtons.empty());
    EXPECT_EQ(Correct(), (std::vector<bool>{false, false, false}));
    for (KeyBoxButton* b : buttons)
        EXPECT_FALSE(b->Pressed) << b->ButtonNumber;
    // Button 3, pressed rightly before, goes straight back to its default colour; button 2, the
    // wrong one, shows the failed colour until the flash time is over.
    EXPECT_EQ(buttons[2]->CurrentColor(), buttons[2]->defaultButtonColor);
    EXPECT_EQ(buttons[1]->CurrentColor(), buttons[1]->failedButtonColor);
    Run(KeyBoxButton::kFailFlashSeconds + 0.1f);
    EXPECT_EQ(buttons[1]->CurrentColor(), buttons[1]->defaultButtonColor);
    Look();
    EXPECT_FALSE(box->ConditionMet());
    EXPECT_EQ(box->keyBoxUI->interactableText, "密码");

    // The code can be entered again from the start.
    for (int n : {3, 1, 2})
        Step(n);
    Look();
    EXPECT_TRUE(box->ConditionMet());
    EXPECT_TRUE(Button(box).Shown());
}

TEST_F(PuzzleBoxTest, StepsAfterTheWholeCodeAreRefusedWithoutBreakingIt) {
    // The box is awake by now, so this button is given its box and registered by hand. Its number
    // is not in the code.
    Node* extra = box->GetNode().CreateChild("KeyBoxButton4");
    auto* fourth = AddWired<KeyBoxButton>(*extra, assets);
    fourth->ButtonNumber = 4;
    fourth->parentArtifactBox = box;
    box->RegisterButton(fourth);
    for (int n : {3, 1, 2})
        Step(n);
    // Three entries fill the code, so this press must leave the button, the entry and the
    // condition as they are.
    fourth->Press();
    EXPECT_FALSE(fourth->Pressed);
    EXPECT_EQ(box->pressedButtons.size(), 3u);
    EXPECT_TRUE(box->ConditionMet());
}

TEST_F(PuzzleBoxTest, OpeningLeavesEveryButtonCompletedAlsoAfterARestart) {
    for (int n : {3, 1, 2})
        Step(n);
    Look();
    ASSERT_TRUE(TapOpen(box));
    // The colour changes with the tap, before the opening time has run.
    for (KeyBoxButton* b : buttons)
        EXPECT_EQ(b->CurrentColor(), b->completedButtonColor);
    Run(ArtifactBox::kOpeningSeconds + 0.1f);

    // Index 3 is the one the opened box was saved under. The button of this second box is not
    // pressed here, so its pressed state and colour can come from the loaded record alone.
    auto* again = MakeBox<ArtifactBoxPuzzle, KeyBoxUIPuzzle>("PuzzleBoxAgain", 3);
    KeyBoxButton* button = AddButton(again, 1);
    SetCode(again, {1});
    Wake(again);
    again->LoadChest();
    EXPECT_FALSE(again->IsClosed);
    EXPECT_TRUE(button->Pressed);
    EXPECT_EQ(button->CurrentColor(), button->completedButtonColor);
}

// ---------------------------------------------------------------- roots boxes

TEST_F(BoxTest, RootsDropAwayHitByHitAndStayDestroyedAfterARestart) {
    auto* box = MakeBox<ArtifactBoxRoots, KeyBoxUIRoots>("RootsBox", 4);
    // Five health and three pieces: five hits bring the roots down.
    BoxRoots* roots = AddRoots(box, 5, 3);
    Wake(box);
    std::vector<int> hidden;
    while (!roots->Destructed) {
        roots->StartMine(1, nullptr, true);
        hidden.push_back(roots->HiddenPieces());
    }
    // t = health / (fullHealth + 1); hidden = trunc(3 * (1 - t)).
    EXPECT_EQ(hidden, (std::vector<int>{1, 1, 2, 2, 3}));
    Run(KeyBoxUI::kScaleSeconds + 0.1f);
    EXPECT_TRUE(box->ConditionMet());
    EXPECT_TRUE(Record(4).CanOpen) << "the destroyed roots are saved before the box is opened";
    // The roots are gone but the box has not been opened, so it stays locked in the record.
    EXPECT_TRUE(Record(4).IsLocked);
    // Compared exactly, so the shrinking has to end on 0 itself.
    EXPECT_EQ(box->keyBoxUI->UIContainer->LocalScale().x, 0.0f) << "only the open button is left";

    // A restart builds the box while the game is not in play yet and loads it from the record.
    registry.InGame = false;
    auto* again = MakeBox<ArtifactBoxRoots, KeyBoxUIRoots>("RootsBoxAgain", 4);
    BoxRoots* grown = AddRoots(again, 5, 3);
    Wake(again);
    Frame();
    // No hit is dealt to the new roots. Loading alone brings them down, hides the three pieces and
    // turns off the collider they are mined through.
    again->LoadChest();
    registry.InGame = true;
    // A saved CanOpen makes the box ready, not open; the player still has to tap it.
    EXPECT_TRUE(again->IsClosed);
    EXPECT_TRUE(grown->Destructed);
    EXPECT_EQ(grown->HiddenPieces(), 3);
    EXPECT_FALSE(grown->mineCollider->enabled());
    Look();
    EXPECT_TRUE(Button(again).Shown());
}

// ---------------------------------------------------------------- restarts

TEST_F(BoxTest, RestartKeepsAnOpenedBoxOpenAndItsGuardsAway) {
    auto* box = MakeBox<ArtifactBoxMonsters, KeyBoxUIMonsters>("GuardedBox", 2);
    AddGuard(box)->EnemyState = EnemyState::Dead;
    Wake(box);
    Look();
    ASSERT_TRUE(TapOpen(box));
    Run(ArtifactBox::kOpeningSeconds + 0.1f);

    auto* again = MakeBox<ArtifactBoxMonsters, KeyBoxUIMonsters>("GuardedBoxAgain", 2);
    Enemy* guard = AddGuard(again);
    Wake(again);
    // Waking does not open the box; the record takes effect when the player's data is reported as
    // loaded.
    EXPECT_TRUE(again->IsClosed);
    GameManagerEvents::PlayerLoadedAction.Raise();
    EXPECT_FALSE(again->IsClosed);
    EXPECT_TRUE(again->CanOpen);
    // This guard was not killed: it is sent away because the box it guards is already open.
    EXPECT_FALSE(guard->GetNode().ActiveSelf());
    // A zone guard wakes itself as the game loads; play starting sends it away again for good.
    guard->GetNode().SetActive(true);
    GameManagerEvents::LevelStartAction.Raise();
    EXPECT_FALSE(guard->GetNode().ActiveSelf());
    EXPECT_FALSE(guard->AutoRespawn);
    // The opened state reaches the animator as well, and the panel is switched off, so no button
    // comes back.
    EXPECT_TRUE(again->boxKeyAnimator.GetBool(ArtifactBox::OpenedParameter()));
    EXPECT_FALSE(again->keyBoxUI->UIContainer->ActiveSelf());
    Look();
    EXPECT_FALSE(Button(again).Shown());
}

TEST_F(BoxTest, ANewBoxLoadsClosedAndNotOpenable) {
    auto* box = MakeBox<ArtifactBox, KeyBoxUI>("PriceBox", 7, {{ResourceType::Wood, 1}});
    Wake(box);
    // Nothing was opened under index 7 in this test, so loading must leave the box closed and its
    // animator untouched by the opened state.
    box->LoadChest();
    EXPECT_TRUE(box->IsClosed);
    EXPECT_FALSE(box->CanOpen);
    EXPECT_FALSE(box->boxKeyAnimator.GetBool(ArtifactBox::OpenedParameter()));
}

// ---------------------------------------------------------------- the find-the-key help

TEST_F(BoxTest, FindTheKeyShowsOnlyAQuestThatIsNotComplete) {
    auto* box = MakeBox<ArtifactBoxQuest, KeyBoxUIQuest>("QuestBox", 1, {{ResourceType::Key, 1}});
    box->TargetQuest = QuestType::QuestBoss;
    Wake(box);
    box->LoadChest();
    struct Case {
        ArtifactBoxQuest::QuestSight sight;
        bool shown;
    };
    // Both flags false, or both true, show nothing; true and false with a node to look at start a
    // tour.
    for (const Case c : {Case{{false, false, nullptr}, false}, Case{{true, true, nullptr}, false},
                         Case{{true, false, hero}, true}}) {
        // FindQuest is a static hook shared by the boxes of this type, so it is cleared after the
        // loop. `c` is captured by value because it ends with its round.
        ArtifactBoxQuest::FindQuest = [c](QuestType type) {
            EXPECT_EQ(type, QuestType::QuestBoss);
            return c.sight;
        };
        EXPECT_EQ(box->ShowTargetQuest(), c.shown);
    }
    ArtifactBoxQuest::FindQuest = nullptr;
    EXPECT_TRUE(World().WorldArtifact.CompletedTutorial());
    // The two sights that were turned down do not count as tours.
    EXPECT_EQ(box->ToursShown(), 1);
}

TEST_F(BoxTest, FindTheKeyFliesTheCameraToTheQuestAndBackWithNoPanelMeanwhile) {
    auto* box = MakeBox<ArtifactBoxQuest, KeyBoxUIQuest>("QuestBox", 1, {{ResourceType::Key, 1}});
    box->TargetQuest = QuestType::QuestCage;
    Wake(box);
    Node* viewPoint = scene.CreateNode("CameraViewPoint");
    ArtifactBoxQuest::FindQuest = [viewPoint](QuestType) {
        return ArtifactBoxQuest::QuestSight{true, false, viewPoint};
    };
    // One log for the three events, so that their order among each other is checked and not just
    // that they came.
    std::vector<std::string> seen;
    UIControllerEvents::ShowUIPanelAloneAction.Add(
        this, [&](UIPanelType panel) { seen.push_back(std::string(ToString(panel))); });
    CineCameraControllerEvents::ChangeCameraTargetAction.Add(
        this, [&](CameraType camera, Node* target, FollowType follow) {
            EXPECT_EQ(target, viewPoint);
            EXPECT_EQ(follow, FollowType::All);
            seen.push_back("target " + std::string(ToString(camera)));
        });
    CineCameraControllerEvents::ChangeCameraAction.Add(
        this, [&](CameraType camera, float, std::function<void()> done) {
            seen.push_back("camera " + std::string(ToString(camera)));
            // Plays the camera's part and reports the move as finished at once, so what the tour
            // hangs on `done` runs without a real blend.
            if (done) done();
        });
    EXPECT_TRUE(box->ShowTargetQuest());
    EXPECT_FALSE(box->ShowTargetQuest()) << "one tour at a time";
    // The tour must still run 0.1 s before its end. The 0.3 s after that carry it 0.2 s past the
    // end, which leaves room for the length of a tick.
    Run(ArtifactBoxQuest::kTourSeconds - 0.1f);
    EXPECT_TRUE(box->TourRunning());
    Run(0.3f);
    EXPECT_FALSE(box->TourRunning());
    // The panels go first, then the camera gets its target before it is switched to. On the way
    // back the game camera comes before the game panel.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"None", "target FindKey", "camera FindKey", "camera Game", "Game"}));
    // The hook and the events outlive this test, while the lambdas refer to its node and its local
    // log.
    ArtifactBoxQuest::FindQuest = nullptr;
    UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
    CineCameraControllerEvents::ChangeCameraTargetAction.Remove(this);
    CineCameraControllerEvents::ChangeCameraAction.Remove(this);
}

}  // namespace
}  // namespace eh::test
