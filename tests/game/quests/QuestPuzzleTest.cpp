/*
 * Plays a four-button puzzle by moving a hero on and off its buttons in a ticking scene. The
 * fixture is both the gtest test and the world, so each test starts from a freshly built quest.
 * One test covers wrong orders and the reset after them, the other the right order and the state
 * it leaves behind.
 */
#include <gtest/gtest.h>

#include "QuestJson.h"
#include "QuestTestScene.h"
#include "engine/render/Primitive.h"
#include "game/quests/PuzzleButton.h"
#include "game/quests/PuzzleSticksMotion.h"
#include "game/quests/QuestPuzzle.h"

namespace eh::test {
namespace {

class QuestPuzzleTest : public ::testing::Test, public QuestTestScene {
protected:
    void SetUp() override {
        puzzle = Build<QuestPuzzle>(kPuzzleQuest);
        ASSERT_NE(puzzle, nullptr);
        PlayerLoaded();
        Advance(0.1f);
        ASSERT_EQ(puzzle->puzzleButtonsList.size(), 4u) << "every button joins its puzzle";
    }
    // Null when no button has the number. StepOn and Colour dereference the result, so pass only
    // numbers the quest data contains.
    PuzzleButton* Button(QuestPuzzleButton number) {
        for (PuzzleButton* b : puzzle->puzzleButtonsList)
            if (b->number == number) return b;
        return nullptr;
    }
    // The hero steps on the button and off again.
    void StepOn(QuestPuzzleButton number) {
        StandAt(Button(number)->GetNode().Position());
        Advance(0.1f);
        // This is where the scene first places the hero, so each step starts from the same spot.
        StandAt({0.0f, 0.0f, -20.0f});
        Advance(0.1f);
    }
    glm::vec4 Colour(QuestPuzzleButton number) { return Button(number)->butonColorChangeMesh->color; }

    QuestPuzzle* puzzle = nullptr;
};

using B = QuestPuzzleButton;

TEST_F(QuestPuzzleTest, AWrongStepTurnsEveryButtonRedAndStartsTheSequenceOver) {
    // Each sequence goes wrong only at its last step, after zero, one and two right ones. The
    // rounds share one puzzle, so each also needs the reset of the round before it.
    for (const std::vector<B>& wrong :
         std::vector<std::vector<B>>{{B::Two}, {B::One, B::Three}, {B::One, B::Two, B::Four}}) {
        SCOPED_TRACE(testing::Message() << wrong.size() << " steps, the last one wrong");
        for (B b : wrong)
            StepOn(b);
        EXPECT_TRUE(puzzle->tempClickList.empty()) << "the sequence is cleared at once";
        // StepOn already ran 0.2 s after the contact, so red is read at about 0.4 s and the
        // restored buttons at about 1.2 s.
        Advance(0.2f);
        for (B b : {B::One, B::Two, B::Three, B::Four})
            EXPECT_EQ(Colour(b), puzzle->beadColor);
        Advance(0.8f);
        for (B b : {B::One, B::Two, B::Three, B::Four}) {
            EXPECT_TRUE(Button(b)->isActive) << "every button comes back";
            EXPECT_EQ(Colour(b), puzzle->defaultColor);
        }
        EXPECT_FALSE(puzzle->IsCompleted);
        EXPECT_FALSE(puzzle->pickUpResource->canPickUp);
    }
    for (B b : {B::One, B::Two, B::Three, B::Four})
        StepOn(b);
    ASSERT_TRUE(RunUntil([&] { return puzzle->IsCompleted; }, 10.0f)) << "the right order still solves it";
    EXPECT_TRUE(puzzle->pickUpResource->canPickUp);
}

TEST_F(QuestPuzzleTest, TheRightStepsTurnGreenAndSolvingDropsTheRopesAndSticksThenShutsTheButtons) {
    StepOn(B::One);
    StepOn(B::Two);
    Advance(0.4f);
    EXPECT_EQ(Colour(B::One), puzzle->goodColor);
    EXPECT_EQ(Colour(B::Two), puzzle->goodColor);
    EXPECT_EQ(Colour(B::Three), puzzle->defaultColor);
    EXPECT_FALSE(Button(B::One)->isActive) << "a pressed button stays down";
    StepOn(B::Three);
    StepOn(B::Four);
    // Completion alone is not enough to wait for: the ropes, sticks and collider below are read in
    // their end state, so Solving() must be false too.
    ASSERT_TRUE(RunUntil([&] { return puzzle->IsCompleted && !puzzle->Solving(); }, 10.0f));
    for (Node* rope : puzzle->ropesObjects)
        EXPECT_FALSE(rope->ActiveSelf());
    EXPECT_TRUE(puzzle->animatorSticks->Down());
    EXPECT_FALSE(puzzle->mainColider->enabled()) << "the way to the key is open";
    Advance(0.5f);
    for (B b : {B::One, B::Two, B::Three, B::Four}) {
        EXPECT_FALSE(Button(b)->isActive);
        EXPECT_EQ(Colour(b), puzzle->notActiveColor);
    }
    EXPECT_EQ(registry.QuestPuzzle, puzzle) << "the puzzle is a service of the registry";
}

}  // namespace
}  // namespace eh::test
