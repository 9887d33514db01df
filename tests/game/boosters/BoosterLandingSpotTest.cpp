#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterTestScene.h"
#include "engine/physics/Collider.h"
#include "game/boosters/BoosterLandingSpot.h"
#include "game/contracts/StatusBar.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/Layers.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

constexpr float kOfferRadius = 1.3f;  // the booster's stand-still sphere

class BoosterLandingSpotTest : public ::testing::Test, public BoosterTestScene {
protected:
    struct Obstacle {
        glm::vec3 at;
        float radius;
    };

    // Something the hero pays at or walks around, of that layer, as the scene kinds make it.
    Node* Place(const std::string& what, int layer, float radius, bool trigger, glm::vec3 at) {
        Node* node = scene.CreateNode(what);
        node->SetPosition(at);
        if (layer == Layers::Presence) {
            StatusBarTrigger::Create(*node, radius, assets);
        } else {
            node->layer = layer;
            Collider::AddSphere(*node, radius, trigger);
        }
        placed.push_back({at, radius});
        return node;
    }
    // Clear of all placed: its stand-still sphere meets none of them.
    ::testing::AssertionResult ClearOfAll(const glm::vec3& point) const {
        for (const Obstacle& o : placed) {
            const float apart = glm::length(glm::vec2(point.x - o.at.x, point.z - o.at.z));
            if (apart < o.radius + kOfferRadius - 1e-3f)
                return ::testing::AssertionFailure()
                       << "lands " << apart << " from an obstacle at " << o.at.x << ", " << o.at.z;
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<Obstacle> placed;
};

struct LandingCase {
    std::string what;
    int layer;
    float radius;
    bool trigger;
};

// The hero stands in the zone's DownLeft quarter; each of the other three quarters, where the
// booster may be thrown, has the thing in its middle, so every draw meets it.
TEST_F(BoosterLandingSpotTest, AThrownBoosterLandsClearOfWhatStandsWhereItWasDrawn) {
    const LandingCase cases[] = {
        {"building's marker", Layers::Presence, 1.0f, true}, {"zone's pay pad", Layers::Drop, 1.9f, true},
        {"workbench input", Layers::Drop, 0.8f, true},       {"building", Layers::Obstacle, 1.2f, false},
        {"tree trunk", Layers::MineBody, 0.5f, false},
    };
    hero->SetPosition({13, 0, 1});
    const glm::vec3 centres[] = {{-1.5f, 0, 1.5f}, {-1.5f, 0, -1.5f}, {1.5f, 0, -1.5f}};
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Node*> made;
        placed.clear();
        for (const glm::vec3& centre : centres)
            made.push_back(Place(c.what, c.layer, c.radius, c.trigger, zone->Position() + centre));
        for (int i = 0; i < 10; ++i) {
            PickUpBoosters* booster = Throw(BoosterType::Mining);
            ASSERT_NE(booster, nullptr);
            const glm::vec3 at = booster->GetNode().Position();
            EXPECT_TRUE(ClearOfAll(at));
            EXPECT_LT(glm::length(at - zone->Position()), 2.5f + c.radius + kOfferRadius + 0.5f)
                << "the nearest clear ground, not anywhere";
            booster->ReturnToPool();
        }
        for (Node* node : made)
            scene.DestroyImmediate(node);
    }
}

TEST_F(BoosterLandingSpotTest, ADrawThatIsClearIsTakenAsItIs) {
    Place("marker", Layers::Presence, 1.0f, true, {0, 0, 0});
    const BoosterLandingSpot spot(&physics, nullptr, nullptr, kOfferRadius);
    int draws = 0;
    const glm::vec3 landing = spot.Choose([&] {
        ++draws;
        return draws == 1 ? glm::vec3(1.5f, 0, 0) : glm::vec3(4, 0, 0);
    });
    EXPECT_EQ(landing, glm::vec3(4, 0, 0)) << "the second draw, the first one being on the marker";
    EXPECT_EQ(draws, 2);
    EXPECT_FALSE(spot.IsClear({2.2f, 0, 0}));
    EXPECT_TRUE(spot.IsClear({2.4f, 0, 0}));
}

// A zone keeps its pay volume once opened and while its price bar waits for the zone before it.
TEST_F(BoosterLandingSpotTest, AZonesPayVolumeIsInTheWayOnlyWhileItsPriceBarIsShown) {
    struct Case {
        bool locked;
        bool barShown;
        bool clear;
    };
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, false, true}};
    const BoosterLandingSpot spot(&physics, nullptr, location, kOfferRadius);
    float x = 20.0f;  // each case's zone stands far from the others'
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "locked " << c.locked << ", bar shown " << c.barShown);
        Node* zoneNode = scene.CreateNode("Zone07");
        zoneNode->SetActive(false);
        auto* zone = zoneNode->AddComponent<Zone>();
        zone->IsLocked = c.locked;
        Node* bar = scene.CreateNode("StatusBar");
        bar->SetActive(false);
        zone->statusBar = AddWired<StatusBar>(*bar, assets);
        bar->SetActive(c.barShown);
        Node* volume = scene.CreateNode("DropTrigger");
        volume->layer = Layers::Drop;
        volume->SetPosition({x, 0, 0});
        location->DropObjects.AddDropObject(zone, Collider::AddSphere(*volume, 1.9f, true));
        EXPECT_EQ(spot.IsClear({x + 1.0f, 0, 0}), c.clear);
        x += 20.0f;
    }
}

}  // namespace
}  // namespace eh::test
