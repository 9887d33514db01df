/*
 * Travels to the practice island and back and checks that the spawn point of each world carries a
 * Teleport and that the hero arrives on it. The second trip starts where the first one ended, so
 * the order of the two portals matters.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/world/LocationZones.h"
#include "game/world/Portal.h"
#include "game/world/Teleport.h"
#include "support/HeadlessGame.h"

namespace eh::test {
namespace {

// Where a trip through a portal puts the hero is marked in each world's data as a teleport point.
TEST(TeleportMarkers, ATripArrivesAtTheMarkedPointOfEachWorld) {
    HeadlessGame game(2, "teleport");
    ASSERT_TRUE(game.InPlay());
    for (const char* portal : {"PortalToTutorial", "PortalToBasic"}) {
        game.App().GetScene().FindNode(portal)->GetComponent<Portal>()->PlayerEnter();
        // Read after PlayerEnter, so the loop below relies on the world changing in a later frame
        // and not within that call.
        const LocationZones* before = game.App().Registry().CurrencyWorld;
        for (float t = 0.0f; t < 20.0f && !(game.InPlay() && game.App().Registry().CurrencyWorld != before);
             t += HeadlessGame::kStep)
            game.Frame();
        const LocationZones* world = game.App().Registry().CurrencyWorld;
        ASSERT_NE(world, before) << portal;
        Node* arrival = world->PlayerSpawnPoint;
        ASSERT_NE(arrival, nullptr);
        EXPECT_NE(arrival->GetComponent<Teleport>(), nullptr) << portal << ": the arrival is marked";
        // Measured before the game plays on, so that nothing has moved the hero off the point yet.
        EXPECT_LT(glm::distance(game.App().Registry().Hero().HeroNode()->Position(), arrival->Position()),
                  0.1f)
            << portal;
        game.Play(0.5f);
    }
}

}  // namespace
}  // namespace eh::test
