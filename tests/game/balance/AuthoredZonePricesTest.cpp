#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/boot/AuthoredZonePrices.h"
#include "game/boot/GameApp.h"
#include "game/boot/LocationZoneGraph.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh::test {
namespace {

template <class Item>
std::string PriceText(const std::vector<Item>& price) {
    std::string text;
    for (const Item& item : price)
        text += std::string(ToString(item.ResourceType)) + " " + std::to_string(item.Count) + "; ";
    return text;
}

// The zone prices of the authored worlds are the ones their LocationBalanceEditor components
// give: a price edited by hand in a zone file, or an editor changed without writing its prices,
// shows here. Every zone that is paid for belongs to exactly one editor, which reaches it.
TEST(AuthoredZonePrices, EveryPricedZoneOfTheBasicWorldHasItsEditorsPrice) {
    GameAppOptions options;
    options.validateOnly = true;
    options.seed = 0;
    GameApp app(options);
    LocationZones* basic = nullptr;
    for (LocationZones* location : app.Locations().locations)
        if (location->WorldType == WorldType::Basic) basic = location;
    ASSERT_NE(basic, nullptr);

    const LocationZoneGraph graph(*basic);
    const AuthoredZonePrices authored(*basic, graph);
    ASSERT_FALSE(authored.Groups().empty());
    EXPECT_TRUE(authored.Faults().empty()) << authored.Faults().front();
    for (const AuthoredZonePrices::Group& group : authored.Groups())
        for (int zone : group.unreached)
            ADD_FAILURE() << group.editor << " never reaches zone " << zone << " from zone "
                          << group.startZone;

    for (const Zone* zone : basic->zones) {
        if (!graph.Priceable(zone->ZoneIndex)) continue;
        const auto generated = authored.Prices().find(zone->ZoneIndex);
        if (generated == authored.Prices().end()) {
            ADD_FAILURE() << zone->GetNode().name << " is priced by no editor";
            continue;
        }
        EXPECT_EQ(PriceText(zone->BuildUpgradeResources.inventoryItems), PriceText(generated->second))
            << zone->GetNode().name << ": the file's price differs from its editor's; run "
            << "emberhold --balance-editor Basic --write";
    }
}

}  // namespace
}  // namespace eh::test
