/*
 * Prices the zones of one world and prints the outcome, writing files only on request. The request
 * first picks the world and one of two routes: a single editor set up from the command line, or
 * the editors the world itself holds. Both routes work on a zone graph of the location and hand
 * back a map from zone index to new price, or nothing after putting the reason on the error
 * stream. An empty result ends the run before any file is touched. Exit code 2 stands for a
 * request that cannot be used, 1 for a failure in the world or in writing.
 */
#include "game/boot/BalanceEditorTool.h"

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "game/boot/AuthoredZonePrices.h"
#include "game/boot/GameApp.h"
#include "game/boot/LocationZoneGraph.h"
#include "game/boot/ZonePriceFiles.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// A template because it takes a list of any item type that binds to a const InventoryItem&. Two
// items give "A 5, B 3", since the comma goes in only once the text holds something; an empty
// price reads "nothing".
template <class Item>
std::string PriceLine(const std::vector<Item>& price) {
    std::string text;
    for (const InventoryItem& item : price)
        text += (text.empty() ? "" : ", ") + std::string(ToString(item.ResourceType)) + " " +
                std::to_string(item.Count);
    return text.empty() ? "nothing" : text;
}

// Null when no location has this world type; with several, the first one counts.
LocationZones* FindWorld(GameApp& app, WorldType world) {
    for (LocationZones* location : app.Locations().locations)
        if (location->WorldType == world) return location;
    return nullptr;
}

// Each pair holds the number first and the zone index second. Every index must be in both the
// graph and the prices: the zone is used without a null check, and at() throws on a missing key.
// The "now" price comes from the zone itself, so old and new can be compared before anything is
// written.
void PrintNumbered(const LocationZoneGraph& graph, const std::vector<std::pair<int, int>>& numbered,
                   const std::map<int, std::vector<InventoryItem>>& prices, std::ostream& out) {
    for (const auto& [number, index] : numbered) {
        const Zone* zone = graph.At(index);
        out << "zone " << index << " " << zone->GetNode().name << ": number " << number << ", price "
            << PriceLine(prices.at(index)) << " (now "
            << PriceLine(zone->BuildUpgradeResources.inventoryItems) << ")\n";
    }
}

void PrintUnreached(const LocationZoneGraph& graph, const std::vector<int>& unreached, int startZone,
                    std::ostream& out) {
    for (int index : unreached)
        out << "zone " << index << " " << graph.At(index)->GetNode().name << ": not reached from zone "
            << startZone << ", price kept\n";
}

// One editor from the command line over every zone of the location.
std::optional<std::map<int, std::vector<InventoryItem>>> PriceFromCommandLine(
    const BalanceEditorRequest& request, const LocationZoneGraph& graph, std::ostream& out,
    std::ostream& err) {
    // An unknown start zone is the only way this route fails, which is why the caller turns its
    // empty result into exit code 2.
    if (!graph.At(request.startZone)) {
        err << "emberhold: --balance-editor: the world " << request.world << " has no zone "
            << request.startZone << "\n";
        return std::nullopt;
    }
    BalanceEditor::LocationBalanceEditor editor;
    editor.zoneBalance.InZone = request.startZone;
    editor.zoneBalance.BalancePresets = request.presets;
    // Zones the graph does not count as priceable are kept out of the editor's list.
    for (int zone : graph.Zones())
        if (graph.Priceable(zone)) editor.locationZones.push_back(zone);
    // The numbers, the unreached zones and the prices are read only after this call.
    editor.StartCalculation(graph);
    PrintNumbered(graph, editor.Numbered(), editor.prices, out);
    PrintUnreached(graph, editor.Unreached(), request.startZone, out);
    return editor.prices;
}

// The world's own editors, each over its zones.
std::optional<std::map<int, std::vector<InventoryItem>>> PriceFromAuthoredEditors(
    const BalanceEditorRequest& request, LocationZones& location, const LocationZoneGraph& graph,
    std::ostream& out, std::ostream& err) {
    const AuthoredZonePrices authored(location, graph);
    if (authored.Groups().empty()) {
        err << "emberhold: --balance-editor: the world " << request.world
            << " has no LocationBalanceEditor; give --start-zone, --base and --coefficient\n";
        return std::nullopt;
    }
    for (const AuthoredZonePrices::Group& group : authored.Groups()) {
        out << "editor " << group.editor << " from zone " << group.startZone << ":\n";
        PrintNumbered(graph, group.numbered, authored.Prices(), out);
        PrintUnreached(graph, group.unreached, group.startZone, out);
    }
    // Faults are looked at after the groups are printed, so the output still shows how far each
    // editor got. A single fault drops the prices of all editors, and nothing is written.
    if (!authored.Faults().empty()) {
        for (const std::string& fault : authored.Faults())
            err << "emberhold: --balance-editor: " << fault << "\n";
        return std::nullopt;
    }
    return authored.Prices();
}

}  // namespace

int RunBalanceEditor(const BalanceEditorRequest& request, std::ostream& out, std::ostream& err) {
    WorldType world{};
    if (!TryParse(request.world, world)) {
        err << "emberhold: --balance-editor: unknown world '" << request.world << "'\n";
        return 2;
    }
    // Zone 0 is a valid start, so only a negative value means the world's own editors; presets
    // given without a start zone are not read.
    const bool fromCommandLine = request.startZone >= 0;
    if (fromCommandLine && request.presets.empty()) {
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
    const LocationZoneGraph graph(*location);
    const auto prices = fromCommandLine ? PriceFromCommandLine(request, graph, out, err)
                                        : PriceFromAuthoredEditors(request, *location, graph, out, err);
    if (!prices) return fromCommandLine ? 2 : 1;
    if (!request.write) return 0;
    // The "wrote" lines come only once Write has returned, so a throw from it prints none of them
    // and ends in exit code 1.
    try {
        const ZonePriceFiles files(app.ContentDir(), request.world);
        for (const std::string& file : files.Write(*prices))
            out << "wrote " << file << "\n";
    } catch (const std::exception& e) {
        err << "emberhold: --balance-editor: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace eh
