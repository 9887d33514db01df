/*
 * Plays the whole game headless and checks the repair sign at the wall: the price it asks, whether
 * that can be paid, and the slider after payment. The fixture finds the gates, the sign and its
 * view; helpers then break sections, set the carried wood and move the hero to the sign. The sign
 * holds the rules and the view draws them, so the tests compare the two.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DependencyContainer.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceStats.h"
#include "game/defence/MainGates.h"
#include "game/defence/StatusBarFence.h"
#include "game/presentation/FenceBarView.h"
#include "game/save/PlayerStorage.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// The camp with its hub open and the hero beside the first section's repair sign, in daytime.
class FenceBarViewTest : public ::testing::Test {
protected:
    FenceBarViewTest() : game(9, "fence_bar") {}
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(game.InPlay());
        gates = dynamic_cast<MainGates*>(game.App().Registry().Gates);
        ASSERT_NE(gates, nullptr);
        sign = gates->childFences[0]->GetNode().GetComponentInChildren<StatusBarFence>(true);
        ASSERT_NE(sign, nullptr);
        view = sign->GetNode().GetComponent<FenceBarView>();
        ASSERT_NE(view, nullptr) << "every repair sign is drawn";
    }
    // Breaks sections from index 0 upwards by dealing each its full health; the count must not
    // exceed the number of sections.
    void Break(int sections) {
        for (int i = 0; i < sections; ++i) {
            FenceStats& stats = *gates->childFences[i]->fenceStats;
            stats.Damage(stats.MaxHealth, nullptr);
        }
    }
    void Carry(int wood) {
        PlayerInventory& backpack = game.App().Storage().concretePlayerData->playerInventory;
        // Empties the wood first, so the hero carries exactly the given amount whatever an earlier
        // case left.
        backpack.DropResource(ResourceType::Wood, backpack.GetResourceCount(ResourceType::Wood));
        backpack.AddResource(ResourceType::Wood, wood);
    }
    void StandAtTheSign() {
        game.App().Registry().Hero().HeroNode()->SetPosition(sign->GetNode().Position());
        // Gives the sign and its view a few frames to react to the hero before anything is read.
        game.Play(0.1f);
    }

    HeadlessGame game;
    MainGates* gates = nullptr;
    StatusBarFence* sign = nullptr;
    FenceBarView* view = nullptr;
};

// Level 0 of the wall's repair table asks 5 Wood a broken section.
TEST_F(FenceBarViewTest, ShowsWhatMendingEveryBrokenSectionCostsAndWhetherItCanBePaid) {
    struct Case {
        int broken, carried;
        const char* due;
        // Three broken sections cost 3 * 5 = 15, so 20 Wood pays and 14 is one short; for one
        // section 5 is just enough and 4 is not.
        bool payable;
    } cases[] = {{1, 4, "5", false}, {1, 5, "5", true}, {3, 20, "15", true}, {3, 14, "15", false}};
    for (const Case& c : cases) {
        // Mends what the previous case broke, so the price depends on this case alone.
        gates->RepairFences();
        Break(c.broken);
        Carry(c.carried);
        StandAtTheSign();
        ASSERT_TRUE(sign->scaleContainer->ActiveInHierarchy()) << "shown by day near broken walls";
        EXPECT_EQ(view->Lines()[0].count->text, c.due) << c.broken << " broken";
        EXPECT_EQ(sign->CanUpgrade(), c.payable);
        const Node& panel = *view->Title()->GetNode().Parent();
        const Image* background = panel.GetComponent<Image>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->color.g > 0.5f, c.payable) << "green exactly when it can be paid";
    }
}

// The wall is mended at the tap; the sign stays up over the following second for its slider.
TEST_F(FenceBarViewTest, APaymentFillsTheSlidersOverASecondAndThenTheSignGoes) {
    Break(1);
    Carry(5);
    StandAtTheSign();
    ASSERT_FALSE(view->ProgressSlider()->GetNode().ActiveInHierarchy()) << "the price, not the slider";
    sign->Pay();
    ASSERT_EQ(gates->GetDestructedCount(), 0) << "paid and mended";
    game.Play(0.4f);
    ASSERT_TRUE(sign->scaleContainer->ActiveInHierarchy()) << "still up while the slider fills";
    ASSERT_TRUE(view->ProgressSlider()->GetNode().ActiveInHierarchy());
    const float midway = view->ProgressSlider()->value;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_FALSE(view->Lines()[0].icon.node->Parent()->ActiveSelf()) << "no price over the slider";
    // Now 1.4 s after the payment, past the one-second fill.
    game.Play(1.0f);
    EXPECT_FALSE(sign->scaleContainer->ActiveInHierarchy()) << "nothing left to mend";
    EXPECT_FALSE(sign->ProgressShown());
}

}  // namespace
}  // namespace eh::test
