/*
 * Loads authored buildings, drives one action on each and counts the sprites held by the enabled
 * billboard sets below an effect's node. The fixture adds the effect services to the camp, and
 * each test samples the count before, during and after the action, so an effect has to stop as
 * well as start.
 */
#include <gtest/gtest.h>

#include "engine/render/BillboardSet.h"
#include "game/buildings/AuthoredBuildsFixture.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/buildings/WorkbenchTypes.h"
#include "game/presentation/PresentationEffects.h"

namespace eh::test {
namespace {

// Sprites drawn this frame from a node's particle sets.
std::size_t SpritesOn(const Node& node) {
    std::size_t count = 0;
    for (const BillboardSet* set : node.GetComponentsInChildren<BillboardSet>(true))
        if (set->IsActiveAndEnabled()) count += set->sprites.size();
    return count;
}

// The game's effect services beside the authored camp.
class BuildEffectsTest : public AuthoredBuildsTest {
protected:
    void SetUp() override {
        // The effects are handed the base fixture's scene and assets, so its set-up comes first.
        AuthoredBuildsTest::SetUp();
        CreatePresentationEffects(scene, nullptr, assets, EH_DATA_DIR);
    }
};

TEST_F(BuildEffectsTest, ALevelUpBurstsAroundTheBuildingOnce) {
    Build* fireplace = LoadAt(BuildType::Fireplace, 0);
    ASSERT_NE(fireplace, nullptr);
    ASSERT_NE(fireplace->upgradeParticle, nullptr);
    Run(2.0f);
    EXPECT_EQ(SpritesOn(*fireplace->upgradeParticle), 0u) << "nothing while nothing happens";
    fireplace->LevelUp(1);
    Run(0.7f);  // the body rises and settles
    EXPECT_GT(SpritesOn(*fireplace->upgradeParticle), 10u);
    Run(3.0f);
    EXPECT_EQ(SpritesOn(*fireplace->upgradeParticle), 0u) << "a burst, not a fountain";
}

TEST_F(BuildEffectsTest, TheSawThrowsShavingsOnlyWhileItCuts) {
    auto* host = LoadAt<WorkbenchBuild>(BuildType::Workbench_Wood, 1);
    ASSERT_NE(host, nullptr);
    auto* saw = dynamic_cast<WorkbenchPlank*>(host->workbench);
    ASSERT_NE(saw, nullptr);
    saw->collectByTouch = false;
    Run(1.0f);
    EXPECT_EQ(SpritesOn(*saw->particleWork), 0u);
    // Two pieces' worth, so that the work outlasts one crafting time and the second sample still
    // finds the saw cutting.
    saw->AddResource(2 * saw->needForOneResource);
    Run(0.5f);
    EXPECT_GT(SpritesOn(*saw->particleWork), 0u);
    Run(saw->CraftingTime());
    EXPECT_GT(SpritesOn(*saw->particleWork), 0u) << "for as long as a piece passes the blade";
    // Covers the rest of the load, plus 2 s for the last shavings to die out before the count must
    // be exactly zero.
    Run(2.0f * saw->CraftingTime() + 2.0f);
    EXPECT_EQ(saw->GetResourceLoaded(), 0);
    EXPECT_EQ(SpritesOn(*saw->particleWork), 0u);
}

}  // namespace
}  // namespace eh::test
