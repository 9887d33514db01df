/*
 * Checks when a pick-up logs the collected_resource event and which count it carries. Lay builds a
 * pick-up in a Basic location, PickUp gives it to the hero, and LogCapture is then searched for
 * the line.
 */
#include <gtest/gtest.h>

#include "engine/device/Log.h"
#include "game/ads/Metrica.h"
#include "game/buildings/CampFixture.h"
#include "game/resources/PickUpResource.h"
#include "game/world/LocationZones.h"

namespace eh::test {
namespace {

// A pick-up marked for reporting writes the collected-resource event with the backpack's new count;
// one not marked writes nothing.
class PickUpMetricsTest : public CampTest {
protected:
    PickUpResource* Lay(bool needMetrics, ResourceType type) {
        Node* location = scene.CreateNode("Location");
        AddWired<LocationZones>(*location, assets)->WorldType = WorldType::Basic;
        Node* holder = scene.CreateNode("holder", location);
        // An inactive holder keeps the pick-up asleep while its fields are set; activating the
        // holder wakes it with the final values.
        holder->SetActive(false);
        auto* pickUp = AddWired<PickUpResource>(*scene.CreateNode("PickUp", holder), assets);
        pickUp->ResourceType = type;
        pickUp->needMetrics = needMetrics;
        holder->SetActive(true);
        return pickUp;
    }
};

TEST_F(PickUpMetricsTest, AReportingPickUpWritesTheBackpacksNewCount) {
    Backpack().AddResource(ResourceType::Crystal, 4);
    LogCapture log;
    Lay(false, ResourceType::Crystal)->PickUp(hero);
    EXPECT_EQ(log.Count("collected_resource"), 0u);
    // The silent pick-up raised the count from 4 to 5 and this one makes it 6, the number in the
    // expected line.
    Lay(true, ResourceType::Crystal)->PickUp(hero);
    ASSERT_EQ(log.Count("collected_resource"), 1u);
    EXPECT_TRUE(log.Contains(Metrica::FormatLine(
        "collected_resource", {{"resource_type", "crystal"}, {"world_type", "basic"}, {"count", "6"}})));
}

}  // namespace
}  // namespace eh::test
