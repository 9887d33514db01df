/*
 * Checks which hits on a tree make a booster drop, and where it lands. Each case builds its own
 * zone, neighbour and tree, puts the hero beside the tree, hits it once and looks for a booster
 * lying in the pool. The scene is shared by all cases, so the zone lists are cleared and a dropped
 * booster is returned before the next one.
 */
#include <gtest/gtest.h>

#include "BoosterTestScene.h"
#include "engine/runtime/Time.h"
#include "game/resources/PiecesMine.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

// The hero's hits on a tree in the zone it stands in, with the store allowing a drop.
class BoosterDropSource : public ::testing::Test, public BoosterTestScene {
protected:
    Zone* AddZone(glm::vec3 at, int index, ZoneVariant variant) {
        Node* n = scene.CreateNode("Zone" + std::to_string(index));
        n->SetActive(false);  // only its place and kind matter here
        n->SetPosition(at);
        auto* zone = n->AddComponent<Zone>();
        zone->ZoneIndex = index;
        zone->ZoneVariant = variant;
        location->zones.push_back(zone);
        return zone;
    }
    TreeMine* AddTree(glm::vec3 at) {
        Node* n = scene.CreateNode("Tree");
        // Kept inactive while its fields are filled in, so that whatever runs on activation finds
        // them set. The long restore delay keeps regrowth out of the test.
        n->SetActive(false);
        n->SetPosition(at);
        auto* tree = AddWired<TreeMine>(*n, assets);
        tree->ResourceType = ResourceType::Wood;
        tree->fullHealth = 100;
        tree->restoreDelay = [] { return 1000.0f; };
        n->SetActive(true);
        return tree;
    }
};

TEST_F(BoosterDropSource, OnlyTheHerosHitsDropAndNeverOnBridgesInExcludedZonesOrInTheTutorial) {
    struct Case {
        const char* what;
        ZoneVariant variant;
        bool excluded;
        bool byHero;
        WorldType world;
        bool drops;
    };
    // The first case is the one that drops; each of the others differs from it in a single
    // condition, so a failure points at that condition.
    const Case cases[] = {
        {"the hero's hit in a tree zone", ZoneVariant::Tree, false, true, WorldType::Basic, true},
        {"a survivor's hit", ZoneVariant::Tree, false, false, WorldType::Basic, false},
        {"on a bridge", ZoneVariant::Bridge, false, true, WorldType::Basic, false},
        {"in a zone the world excludes", ZoneVariant::Tree, true, true, WorldType::Basic, false},
        {"in the Tutorial world", ZoneVariant::Tree, false, true, WorldType::Tutorial, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        location->zones.clear();
        location->ignorBoosterZones.clear();
        location->WorldType = c.world;
        // Places lie 30 apart (30, 60, 90 and so on), which keeps the trees left standing by
        // earlier cases away from this one.
        const glm::vec3 place(30.0f * static_cast<float>(++index), 0, 0);
        Zone* zone = AddZone(place, index, c.variant);
        AddZone(place + glm::vec3(6, 0, 0), 100 + index, ZoneVariant::Tree);  // a neighbour
        if (c.excluded) location->ignorBoosterZones.push_back(zone);
        hero->SetPosition(place + glm::vec3(1, 0, 1));
        TreeMine* tree = AddTree(place + glm::vec3(1, 0, 2));
        // Puts the last drop 100 s back, well beyond the 20 to 25 s between drops. Otherwise the
        // wait alone could stop a drop, and the cases that expect none would pass for the wrong
        // reason.
        boosters.boostersParameters.timeLastDropBooster = Time::unscaledTime - 100.0;

        tree->StartMine(1, hero, c.byHero);
        PickUpBoosters* lying = pool->LyingBooster();
        EXPECT_EQ(lying != nullptr, c.drops);
        if (!lying) continue;
        EXPECT_EQ(lying->BoosterType, BoosterType::Mining) << "before the free one is taken";
        const glm::vec3 at = lying->GetNode().Position() - place;
        // The neighbour's centre is 6 away along x, so 3 is halfway: a booster beyond it would lie
        // nearer to the wrong zone.
        EXPECT_LE(std::abs(at.x), 3.0f) << "on the hero's zone";
        EXPECT_LE(std::abs(at.z), 3.0f);
        // Left lying, it would be found by the next case, which expects none.
        lying->ReturnToPool();
    }
}

}  // namespace
}  // namespace eh::test
