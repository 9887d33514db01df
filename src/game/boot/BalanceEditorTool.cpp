#include "game/boot/BalanceEditorTool.h"

#include <map>
#include <ostream>
#include <stdexcept>

#include "game/boot/GameApp.h"
#include "game/boot/ZonePriceFiles.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// The location's zones by their ZoneIndex, as the editor walks them.
class LocationZoneGraph : public BalanceEditor::ZoneGraph {
public:
    explicit LocationZoneGraph(LocationZones& location) : location_(location) {
        for (Zone* zone : location.zones)
            byIndex_[zone->ZoneIndex] = zone;
        // Each zone finds the zone it is paid from as it is placed; outside play nothing placed them.
        for (int pass = 0; pass < 2; ++pass)
            for (Zone* zone : location.zones)
                zone->PreviusZone = location.GetPreviusZone(zone);
    }
    std::vector<int> Zones() const override {
        std::vector<int> out;
        for (const Zone* zone : location_.zones)
            out.push_back(zone->ZoneIndex);
        return out;
    }
    std::vector<int> GetNextZone(int index) const override {
        std::vector<int> out;
        if (Zone* zone = At(index))
            for (const Zone* next : location_.GetNextZone(zone))
                out.push_back(next->ZoneIndex);
        return out;
    }
    bool Priceable(int index) const override {
        const Zone* zone = At(index);
        return zone && !zone->DefaultUnlocked && !location_.InMultiLock(zone);
    }
    Zone* At(int index) const {
        auto it = byIndex_.find(index);
        return it == byIndex_.end() ? nullptr : it->second;
    }

private:
    LocationZones& location_;
    std::map<int, Zone*> byIndex_;
};

template <class Item>
std::string PriceLine(const std::vector<Item>& price) {
    std::string text;
    for (const InventoryItem& item : price)
        text += (text.empty() ? "" : ", ") + std::string(ToString(item.ResourceType)) + " " +
                std::to_string(item.Count);
    return text.empty() ? "nothing" : text;
}

LocationZones* FindWorld(GameApp& app, WorldType world) {
    for (LocationZones* location : app.Locations().locations)
        if (location->WorldType == world) return location;
    return nullptr;
}

}  // namespace

int RunBalanceEditor(const BalanceEditorRequest& request, std::ostream& out, std::ostream& err) {
    WorldType world{};
    if (!TryParse(request.world, world)) {
        err << "emberhold: --balance-editor: unknown world '" << request.world << "'\n";
        return 2;
    }
    if (request.presets.empty()) {
        err << "emberhold: --balance-editor needs --base and --coefficient\n";
        return 2;
    }
    GameAppOptions options;
    options.contentDir = request.contentDir;
    options.validateOnly = true;
    options.seed = 0;
    GameApp app(options);
    LocationZones* location = FindWorld(app, world);
    if (!location) {
        err << "emberhold: --balance-editor: the world " << request.world << " has no location\n";
        return 1;
    }
    LocationZoneGraph graph(*location);
    if (!graph.At(request.startZone)) {
        err << "emberhold: --balance-editor: the world " << request.world << " has no zone "
            << request.startZone << "\n";
        return 2;
    }
    BalanceEditor::LocationBalanceEditor editor;
    editor.zoneBalance.InZone = request.startZone;
    editor.zoneBalance.BalancePresets = request.presets;
    for (int zone : graph.Zones())
        if (graph.Priceable(zone)) editor.locationZones.push_back(zone);
    editor.StartCalculation(graph);

    for (const auto& [number, index] : editor.Numbered()) {
        const Zone* zone = graph.At(index);
        out << "zone " << index << " " << zone->GetNode().name << ": number " << number << ", price "
            << PriceLine(editor.prices[index]) << " (now "
            << PriceLine(zone->BuildUpgradeResources.inventoryItems) << ")\n";
    }
    for (int index : editor.Unreached())
        out << "zone " << index << " " << graph.At(index)->GetNode().name << ": not reached from zone "
            << request.startZone << ", price kept\n";
    if (!request.write) return 0;
    try {
        const ZonePriceFiles files(app.ContentDir(), request.world);
        for (const std::string& file : files.Write(editor.prices))
            out << "wrote " << file << "\n";
    } catch (const std::exception& e) {
        err << "emberhold: --balance-editor: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace eh
