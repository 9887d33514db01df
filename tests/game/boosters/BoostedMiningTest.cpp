/*
 * Checks what a mining booster does to the hero's mining factor and to the wood from one hit. Each
 * case raises the boost event twice, mines a new tree until the first hit lands, then lets the
 * booster's 10 seconds run out and expects the old factor back.
 */
#include <gtest/gtest.h>

#include "BoosterCatalogue.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/hero/HeroTestScene.h"

namespace eh::test {
namespace {

class BoostedMining : public ::testing::Test, public HeroTestScene {};

// The boosted factor is a whole number (the hero's factor times the booster's, truncated) that
// multiplies the truncated yield of a hit.
TEST_F(BoostedMining, TheMiningFactorIsTruncatedAndSoIsTheYieldItMultiplies) {
    struct Case {
        float heroFactor, boosterFactor;
        float boosted;
        int perHit;  // a yield of 2.9 mines 2 a hit unboosted
    };
    const Case cases[] = {
        {1.0f, 1.5f, 1.0f, 2},  // 1.5 -> 1: no gain
        {1.0f, 2.0f, 2.0f, 4},
        {1.0f, 3.5f, 3.0f, 6},  // 3.5 -> 3
        {3.0f, 1.5f, 4.0f, 8},  // 4.5 -> 4
    };
    yield = 2.9f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroFactor << " x " << c.boosterFactor);
        BoosterStorage store = BoosterCatalogue(c.boosterFactor, 1.0f, 10);
        // The controller keeps a pointer to this local store, so the booster has to start and end
        // within one pass of the loop.
        controller->boosterStorageSO = &store;
        controller->multiplayMining = c.heroFactor;
        PlayerControllerEvents::BoostPlayerAction.Raise(BoosterType::Mining);
        EXPECT_FLOAT_EQ(controller->multiplayMining, c.boosted);
        PlayerControllerEvents::BoostPlayerAction.Raise(BoosterType::Mining);
        EXPECT_FLOAT_EQ(controller->multiplayMining, c.boosted) << "a second one neither stacks nor extends";

        // Wood from earlier cases is still carried, so only the difference counts.
        const int before = Carried(ResourceType::Wood);
        PiecesMine* tree = AddMine(ResourceType::Wood, {0, 0, 1.2f});
        Advance(0.3f);
        controller->PlayerTarget = tree;
        controller->StartMine();
        ASSERT_TRUE(RunUntil([&] { return tree->health < tree->fullHealth; }, 2.0f));
        // The order of truncation shows here: 2.9 becomes 2 and 2 x 3 = 6, while truncating after
        // the product would give 8 from 8.7.
        EXPECT_EQ(Carried(ResourceType::Wood) - before, c.perHit);

        // The next case puts its tree at the same spot, so this one has to go.
        tree->GetNode().SetActive(false);
        Advance(10.1f);
        EXPECT_FLOAT_EQ(controller->multiplayMining, c.heroFactor) << "the factor comes back when it ends";
        controller->multiplayMining = 1.0f;
    }
}

}  // namespace
}  // namespace eh::test
