/*
 * Checks a portal's panel: how far it has risen at a given distance from the hero, and which texts
 * it shows before and after the portal opens. The fixture starts a headless game and goes from the
 * scene node to the Portal, on to its status bar and to the view on the bar's node. Both tests
 * call StandAway first, because the bar's state is read only after a frame has run with the panel
 * in its new place.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Text.h"
#include "game/contracts/IBuild.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/DependencyContainer.h"
#include "game/presentation/PortalPanelView.h"
#include "game/world/Portal.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// A new camp: the portal to the practice island stands, its building not yet built.
class PortalBarTest : public ::testing::Test {
protected:
    PortalBarTest() : game(1, "portal_bar") {}
    void SetUp() override {
        ASSERT_TRUE(game.InPlay());
        portal = game.App().GetScene().FindNode("PortalToTutorial")->GetComponent<Portal>();
        ASSERT_NE(portal, nullptr);
        bar = portal->statusBar;
        ASSERT_NE(bar, nullptr) << "the portal has its panel";
        view = bar->GetNode().GetComponent<PortalPanelView>();
        ASSERT_NE(view, nullptr) << "and the panel is drawn";
    }
    // Sets the panel down that far from where the hero stands (the hero stays on open ground).
    void StandAway(float distance) {
        const Node& hero = *game.App().Registry().Hero().HeroNode();
        // The offset runs along x alone, so its length is the distance: 6.0 puts the panel six
        // units from the hero.
        bar->GetNode().SetPosition(hero.Position() + glm::vec3(distance, 0.0f, 0.0f));
        game.Frame();
    }

    HeadlessGame game;
    Portal* portal = nullptr;
    StatusBarPortal* bar = nullptr;
    PortalPanelView* view = nullptr;
};

TEST_F(PortalBarTest, LiesFlatWhileTheHeroIsAwayAndRisesAsItStepsUp) {
    struct Case {
        // The expectations hold while 6.0 is not below farDistance and 0.5 not above nearDistance;
        // the two limits themselves already count as fully flat and fully raised.
        float distance, interpolant;
    } cases[] = {{6.0f, 0.0f}, {bar->farDistance, 0.0f}, {bar->nearDistance, 1.0f}, {0.5f, 1.0f}};
    for (const Case& c : cases) {
        StandAway(c.distance);
        EXPECT_NEAR(bar->interpolant, c.interpolant, 1e-3f) << c.distance;
        EXPECT_NEAR(bar->panelContainer->LocalScale().x,
                    c.interpolant > 0.5f ? bar->endScaleOffset : bar->startScaleOffset, 1e-3f)
            << c.distance;
    }
    StandAway(0.5f * (bar->farDistance + bar->nearDistance));
    EXPECT_GT(bar->interpolant, 0.0f);
    EXPECT_LT(bar->interpolant, 1.0f) << "half way up between the two distances";
}

TEST_F(PortalBarTest, NamesWhereThePortalLeadsAndWhatItWaitsForUntilItOpens) {
    StandAway(1.0f);
    EXPECT_EQ(view->LeadsToText()->text, "训练岛");
    EXPECT_FALSE(portal->IsOpen());
    EXPECT_NE(view->NeedsText()->text.find("需要等级1"), std::string::npos) << view->NeedsText()->text;
    EXPECT_TRUE(view->NeedsText()->GetNode().ActiveInHierarchy());

    // The level is set directly, without paying, and the short play gives portal and view the
    // frames to take it up.
    portal->portalBuild->SetBuildLevel(1);
    game.Play(0.1f);
    ASSERT_TRUE(portal->IsOpen());
    EXPECT_EQ(view->LeadsToText()->text, "训练岛");
    EXPECT_FALSE(view->NeedsText()->GetNode().ActiveInHierarchy()) << "an open portal waits for nothing";
}

}  // namespace
}  // namespace eh::test
