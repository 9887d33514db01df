#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "game/boot/AuthoredZonePrices.h"
#include "game/boot/GameApp.h"
#include "game/boot/LocationZoneGraph.h"
#include "game/buildings/Workbench.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/SharedAssets.h"
#include "game/resources/Mine.h"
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

class AuthoredZonePricesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameAppOptions options;
        options.validateOnly = true;
        options.seed = 0;
        app = std::make_unique<GameApp>(options);
        for (LocationZones* location : app->Locations().locations)
            if (location->WorldType == WorldType::Basic) basic = location;
        ASSERT_NE(basic, nullptr);
        graph = std::make_unique<LocationZoneGraph>(*basic);
        authored = std::make_unique<AuthoredZonePrices>(*basic, *graph);
        ASSERT_FALSE(authored->Groups().empty());
    }

    std::unique_ptr<GameApp> app;
    LocationZones* basic = nullptr;
    std::unique_ptr<LocationZoneGraph> graph;
    std::unique_ptr<AuthoredZonePrices> authored;
};

// The zone prices of the authored worlds are the ones their LocationBalanceEditor components
// give: a price edited by hand in a zone file, or an editor changed without writing its prices,
// shows here. Every zone that is paid for belongs to exactly one editor, which reaches it.
TEST_F(AuthoredZonePricesTest, EveryPricedZoneOfTheBasicWorldHasItsEditorsPrice) {
    EXPECT_TRUE(authored->Faults().empty()) << authored->Faults().front();
    for (const AuthoredZonePrices::Group& group : authored->Groups())
        for (int zone : group.unreached)
            ADD_FAILURE() << group.editor << " never reaches zone " << zone << " from zone "
                          << group.startZone;

    for (const Zone* zone : basic->zones) {
        if (!graph->Priceable(zone->ZoneIndex)) continue;
        const auto generated = authored->Prices().find(zone->ZoneIndex);
        if (generated == authored->Prices().end()) {
            ADD_FAILURE() << zone->GetNode().name << " is priced by no editor";
            continue;
        }
        EXPECT_EQ(PriceText(zone->BuildUpgradeResources.inventoryItems), PriceText(generated->second))
            << zone->GetNode().name << ": the file's price differs from its editor's; run "
            << "emberhold --balance-editor Basic --write";
    }
}

// Opening the zones editor by editor, each in its numbering, never asks for a resource that the
// zones opened before it cannot give: their mines, the monsters of their variants, and the products
// of the workbenches that they let be built and that can be fed. Each zone also follows one that is
// already open.
class PaymentOrder {
public:
    PaymentOrder(GameApp& app, LocationZones& location) : app_(app), location_(location) {
        for (const Zone* zone : location.zones)
            if (zone->DefaultUnlocked) Open(*zone);
    }

    std::vector<std::string> Pay(const Zone& zone, const std::vector<InventoryItem>& price) {
        std::vector<std::string> faults;
        if (zone.PreviusZone && !open_.count(zone.PreviusZone))
            faults.push_back(zone.GetNode().name + " is priced before " + zone.PreviusZone->GetNode().name +
                             ", the zone it is reached from");
        const std::set<ResourceType> obtainable = Obtainable();
        for (const InventoryItem& item : price)
            if (!obtainable.count(item.ResourceType))
                faults.push_back(zone.GetNode().name + " asks for " +
                                 std::string(ToString(item.ResourceType)) +
                                 ", which the zones priced before it do not give");
        Open(zone);
        return faults;
    }

private:
    void Open(const Zone& zone) {
        open_.insert(&zone);
        for (const Zone* together : zone.MultiUnlockZones)
            open_.insert(together);
    }

    std::set<ResourceType> Obtainable() const {
        std::set<ZoneVariant> variants;
        std::set<int> indices;
        for (const Zone* zone : open_) {
            variants.insert(zone->ZoneVariant);
            indices.insert(zone->ZoneIndex);
        }
        std::set<ResourceType> out, mined;
        for (const Mine* mine : location_.GetNode().GetComponentsInChildren<Mine>(true)) {
            mined.insert(mine->ResourceType);
            if (indices.count(mine->zoneIndex)) out.insert(mine->ResourceType);
        }
        for (const Resource& resource : app_.Assets().resourcesStorage->Resources.ResourcesList())
            if (!mined.count(resource.ResourceType))
                for (ZoneVariant variant : resource.ZoneVariants)
                    if (variants.count(variant)) out.insert(resource.ResourceType);
        // A workbench's product needs the workbench's zone variant open and its material at hand.
        for (bool grew = true; grew;) {
            grew = false;
            for (const WorkbenchBuild* build :
                 location_.GetNode().GetComponentsInChildren<WorkbenchBuild>(true)) {
                if (!build->workbench || !variants.count(build->needZoneVariantForOpen)) continue;
                if (out.count(build->workbench->NeededMaterial()) &&
                    out.insert(build->workbench->BuildResource).second)
                    grew = true;
            }
        }
        return out;
    }

    GameApp& app_;
    LocationZones& location_;
    std::set<const Zone*> open_;
};

TEST_F(AuthoredZonePricesTest, EachEditorsZonesArePaidWithWhatTheZonesPricedBeforeThemGive) {
    PaymentOrder order(*app, *basic);
    for (const AuthoredZonePrices::Group& group : authored->Groups())
        for (const auto& [number, index] : group.numbered)
            for (const std::string& fault : order.Pay(*graph->At(index), authored->Prices().at(index)))
                ADD_FAILURE() << group.editor << ", number " << number << ": " << fault;
}

}  // namespace
}  // namespace eh::test
