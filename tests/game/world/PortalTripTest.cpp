/*
 * Sends the hero through portals in a headless game and checks what a trip keeps, what it clears
 * away and when a portal counts as open. Travel enters a portal by name and runs frames until the
 * wanted world is in play; the other helpers then read the world that is current at that moment.
 * The saved record and the live zones are looked at separately, since a world that is not current
 * can only be checked through the record.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/core/UIControllerEvents.h"
#include "game/defence/GlobalTimer.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/save/PlayerData.h"
#include "game/world/LocationZones.h"
#include "game/world/Portal.h"
#include "game/world/Zone.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// The real game with the spawn zone and its first neighbour open, travelling through its portals.
class PortalTripTest : public ::testing::Test {
protected:
    PortalTripTest() : game(2, "portal") {}

    // The node is looked up on each call and no pointer is kept, so the helper can be used again
    // after a trip.
    Portal& PortalNamed(const char* name) {
        Node* node = game.App().GetScene().FindNode(name);
        EXPECT_NE(node, nullptr) << name;
        return *node->GetComponent<Portal>();
    }
    WorldType World() { return game.App().Registry().CurrencyWorld->WorldType; }
    PlayerData& Record() { return *game.App().Storage().concretePlayerData; }
    // Steps in and plays until the world at the other side is in play.
    void Travel(const char* portal, WorldType to) {
        PortalNamed(portal).PlayerEnter();
        // Both conditions are needed: InPlay may still hold for the world being left. The count of
        // 20 seconds of game time makes a trip that does not finish fail at the assertions below
        // instead of looping on.
        for (float t = 0.0f; t < 20.0f && !(game.InPlay() && World() == to); t += HeadlessGame::kStep)
            game.Frame();
        ASSERT_TRUE(game.InPlay());
        ASSERT_EQ(World(), to);
        game.Play(0.5f);
    }
    bool CountdownShown() {
        game.Play(1.5f);  // the attack warning of a new day comes and is put away
        UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
        // A timer that is missing and one hidden by an inactive parent both count as not shown.
        const Node* box = game.App().GetScene().FindNode("TimerGamePanel");
        return box && box->ActiveInHierarchy();
    }
    bool ZoneOpen(int index) {
        // An index that no zone of the current world has counts as not open.
        for (const Zone* zone : game.App().Registry().CurrencyWorld->zones)
            if (zone->ZoneIndex == index) return !zone->IsLocked;
        return false;
    }

    HeadlessGame game;
};

TEST_F(PortalTripTest, ATripThereAndBackKeepsTheProgressOfBothWorlds) {
    ASSERT_TRUE(game.InPlay());
    ASSERT_EQ(World(), WorldType::Basic);
    ASSERT_TRUE(ZoneOpen(1));

    ASSERT_TRUE(CountdownShown()) << "the day's countdown at home";
    Travel("PortalToTutorial", WorldType::Tutorial);
    EXPECT_EQ(Record().ConcreteWorld, WorldType::Tutorial);
    EXPECT_FALSE(CountdownShown()) << "no day and night on the practice island";
    EXPECT_GT(game.App().Registry().Hero().HeroNode()->Position().x, 150.0f) << "on the practice island";
    EXPECT_FALSE(ZoneOpen(1));
    // Progress on the practice island, the way a paid zone records itself.
    Record().GetCurrencyWorld(WorldType::Tutorial).WorldZones.GetZoneData(1).Locked = false;
    // Only the record was changed and not the live Zone, so ZoneOpen(1) can show it only after the
    // trip home and back has brought this world in again.
    game.App().Storage().SavePlayer();

    Travel("PortalToBasic", WorldType::Basic);
    EXPECT_TRUE(ZoneOpen(1)) << "the home island as it was left";
    EXPECT_TRUE(CountdownShown()) << "the clock goes on at home";
    EXPECT_LT(game.App().Registry().Hero().HeroNode()->Position().x, 50.0f);

    Travel("PortalToTutorial", WorldType::Tutorial);
    EXPECT_TRUE(ZoneOpen(1)) << "the practice island as it was left";

    game.Restart();
    ASSERT_TRUE(game.InPlay());
    EXPECT_EQ(World(), WorldType::Tutorial) << "a new start continues in the world last played";
    EXPECT_TRUE(ZoneOpen(1));
    // The basic world is not the current one here, so its zone is read from the record; ZoneOpen
    // would answer for the practice island.
    EXPECT_FALSE(Record().GetCurrencyWorld(WorldType::Basic).WorldZones.GetZoneData(1).Locked);
}

TEST_F(PortalTripTest, SteppingInAtNightSendsEveryMonsterAwayAtOnce) {
    game.App().Registry().GlobalTimer->ChangeTimeOfDay(TimeOfDay::Night);
    EnemiesController& monsters = *game.App().Registry().EnemiesController;
    const glm::vec3 near = game.App().Registry().Hero().HeroNode()->Position() + glm::vec3(0.0f, 0.0f, 4.0f);
    // The three cats come out 4 units from the hero along z, at x offsets 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        monsters.enemiesPool.GetFreeEnemy(EnemyType::Cat)->Release(near + glm::vec3(i, 0.0f, 0.0f));
    game.Play(1.0f);
    ASSERT_GE(monsters.AliveCount(), 3) << "monsters are out";

    std::vector<UIPanelType> panels;
    // The listener writes to a local vector by reference and is registered under this, so it has
    // to be removed before the test body ends.
    UIControllerEvents::ShowUIPanelAloneAction.Add(this, [&](UIPanelType type) { panels.push_back(type); });
    PortalNamed("PortalToTutorial").PlayerEnter();
    UIControllerEvents::ShowUIPanelAloneAction.Remove(this);
    // No frame has run since PlayerEnter, so the monsters must be gone and the single panel raised
    // within that call.
    EXPECT_EQ(monsters.AliveCount(), 0);
    EXPECT_EQ(panels, std::vector<UIPanelType>{UIPanelType::ReloadLocation});
}

TEST_F(PortalTripTest, TheHomePortalOpensOnlyOnceItsBuildingIsBuilt) {
    Portal& portal = PortalNamed("PortalToTutorial");
    EXPECT_FALSE(portal.IsOpen()) << "the portal building of a new game is not built";
    // Travel calls PlayerEnter directly, so the trip is made although the portal is not open.
    Travel("PortalToTutorial", WorldType::Tutorial);
    EXPECT_TRUE(PortalNamed("PortalToBasic").IsOpen()) << "the way home stands from the start";
}

}  // namespace
}  // namespace eh::test
