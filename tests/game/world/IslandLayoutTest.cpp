#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Node.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/Stand.h"
#include "game/contracts/DropRhythm.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/Quest.h"
#include "game/resources/Mine.h"
#include "game/resources/SpiderMine.h"
#include "game/support/PlayedGame.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

constexpr float kHalfTile = 3.0f;
// Scripted walks and players go from tile centre to tile centre: near the middle of a tile its two
// centre lines are the ways, and nothing solid may stand on them.
constexpr float kWayHalfWidth = 0.5f;
constexpr float kWayNearMiddle = 1.5f;
// About a unit inside the tile's borders (floor buttons may reach a little further).
constexpr float kMostFromCentre = 2.5f;
// Two things the hero walks up to, each on its own ground.
constexpr float kSolidsApart = 1.9f;
// A pay spot, key or floor button clear of everything that is not its own.
constexpr float kSpotClear = 1.2f;

// A hero who stops in the middle of a tile, as walks do, is that much further from a pay spot than
// the spot takes payment from, so that nothing is paid by passing through.
constexpr float kPaySpotMiddleMargin = 0.1f;

// The second island of the Basic world: the bridge and the zones beyond it.
const std::set<int> kIslandZones = {21, 22, 23, 24, 25, 26};

struct Placed {
    const Node* owner = nullptr;
    std::string name;
    glm::vec3 at{0.0f};
};

std::string Where(const glm::vec3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
    return text;
}

bool IsSpotName(const std::string& name) {
    return name == "StatusBar" || name == "Key" || name.rfind("PuzzleButton", 0) == 0 ||
           name.rfind("KeyBoxButton", 0) == 0;
}

void CollectSpots(const Node& owner, const Node& node, std::vector<Placed>& spots) {
    for (const auto& child : node.Children()) {
        if (IsSpotName(child->name))
            spots.push_back({&owner, owner.name + "/" + child->name, child->Position()});
        CollectSpots(owner, *child, spots);
    }
}

// What the designers place on the island, read from the built world: quests, artifact boxes,
// stands, reward piles and mines, each with its pay spots, keys and floor buttons.
class IslandContent {
public:
    explicit IslandContent(const LocationZones& location) {
        const Node& root = location.GetNode();
        for (const Zone* zone : root.GetComponentsInChildren<Zone>(true))
            if (kIslandZones.count(zone->ZoneIndex)) tiles_.push_back(zone);
        std::vector<const Node*> nodes;
        Add<Quest>(root, nodes);
        Add<ArtifactBox>(root, nodes);
        Add<Stand>(root, nodes);
        Add<ADRewardResources>(root, nodes);
        Add<Mine>(root, nodes);
        for (const Node* node : nodes) {
            if (IsGuard(*node) || PartOfAnother(*node, nodes) || !TileOf(node->Position())) continue;
            solids.push_back({node, node->name, node->Position()});
            CollectSpots(*node, *node, spots);
        }
    }

    // The centre of the island tile holding the point, or nothing when no island tile holds it.
    const Zone* TileOf(const glm::vec3& p) const {
        for (const Zone* zone : tiles_) {
            const glm::vec3 c = zone->GetNode().Position();
            if (std::abs(p.x - c.x) <= kHalfTile && std::abs(p.z - c.z) <= kHalfTile) return zone;
        }
        return nullptr;
    }

    const std::vector<const Zone*>& Tiles() const { return tiles_; }

    std::vector<Placed> solids;
    std::vector<Placed> spots;

private:
    template <class T>
    static void Add(const Node& root, std::vector<const Node*>& nodes) {
        for (const T* component : root.GetComponentsInChildren<T>(true))
            nodes.push_back(&component->GetNode());
    }
    // A guard's body is a mine once it is dead; guards walk about and are not placed content.
    static bool IsGuard(const Node& node) { return node.GetComponent<SpiderMine>() != nullptr; }
    // A box's roots are a mine of their own, but they are the box.
    static bool PartOfAnother(const Node& node, const std::vector<const Node*>& nodes) {
        for (const Node* other : nodes)
            if (other != &node && node.IsChildOf(other)) return true;
        return false;
    }

    std::vector<const Zone*> tiles_;
};

class IslandLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.StartPlay()); }

    IslandContent Content() { return IslandContent(*game.app->Registry().CurrencyWorld); }

    PlayedGame game;
};

TEST_F(IslandLayoutTest, ContentKeepsInsideItsTileAndOffTheWaysThroughTheMiddle) {
    const IslandContent content = Content();
    ASSERT_FALSE(content.solids.empty());
    for (const Placed& solid : content.solids) {
        const glm::vec3 offset = solid.at - content.TileOf(solid.at)->GetNode().Position();
        const float dx = std::abs(offset.x), dz = std::abs(offset.z);
        const bool onAWay =
            (dx < kWayHalfWidth && dz < kWayNearMiddle) || (dz < kWayHalfWidth && dx < kWayNearMiddle);
        EXPECT_FALSE(onAWay) << solid.name << " stands on a way through the middle of its tile at "
                             << Where(solid.at);
    }
    std::vector<Placed> all = content.solids;
    all.insert(all.end(), content.spots.begin(), content.spots.end());
    for (const Placed& placed : all) {
        const Zone* tile = content.TileOf(placed.at);
        ASSERT_NE(tile, nullptr) << placed.name << " at " << Where(placed.at)
                                 << " lies off the island's tiles";
        const glm::vec3 offset = placed.at - tile->GetNode().Position();
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.z)), kMostFromCentre)
            << placed.name << " at " << Where(placed.at) << " lies on the border of " << tile->GetNode().name;
    }
}

TEST_F(IslandLayoutTest, EveryQuestBoxStandAndMineHasItsOwnGroundAndNobodyElsesSpot) {
    const IslandContent content = Content();
    for (std::size_t i = 0; i < content.solids.size(); ++i)
        for (std::size_t j = i + 1; j < content.solids.size(); ++j) {
            const Placed& a = content.solids[i];
            const Placed& b = content.solids[j];
            EXPECT_GE(glm::distance(a.at, b.at), kSolidsApart)
                << a.name << " at " << Where(a.at) << " and " << b.name << " at " << Where(b.at);
        }
    std::vector<Placed> others = content.solids;
    others.insert(others.end(), content.spots.begin(), content.spots.end());
    for (const Placed& spot : content.spots)
        for (const Placed& other : others) {
            if (other.owner == spot.owner) continue;
            const glm::vec2 a{spot.at.x, spot.at.z}, b{other.at.x, other.at.z};
            EXPECT_GE(glm::distance(a, b), kSpotClear) << spot.name << " at " << Where(spot.at) << " lies on "
                                                       << other.name << " at " << Where(other.at);
        }
}

TEST_F(IslandLayoutTest, AHeroWhoStopsInATilesMiddlePaysNothing) {
    const IslandContent content = Content();
    const float reach = DropRhythmSettings::Price().payDistance + kPaySpotMiddleMargin;
    for (const Placed& spot : content.spots) {
        if (spot.name.size() < 10 || spot.name.compare(spot.name.size() - 10, 10, "/StatusBar") != 0)
            continue;
        for (const Zone* tile : content.Tiles())
            EXPECT_GE(glm::distance(spot.at, tile->GetNode().Position()), reach)
                << spot.name << " at " << Where(spot.at) << " takes payment in the middle of "
                << tile->GetNode().name;
    }
}

}  // namespace
}  // namespace eh::test
