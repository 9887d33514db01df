/*
 * Reads a balance editor from scene data and registers that reader under its kind name. Presets
 * are read and stored while the node is built, whereas zone ids are handed to the builder and
 * turned into ZoneIndex numbers by callbacks. Those callbacks write straight into the editor's
 * fields, so the fields must stay where they are until the ids are resolved.
 */
#include "engine/runtime/Node.h"
#include "game/config/LocationBalanceEditor.h"
#include "game/core/SceneBuilder.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

using BalanceEditor::BalancePreset;
using BalanceEditor::LocationBalanceEditor;

BalancePreset ReadPreset(const DataNode& entry) {
    entry.OnlyKeys({"ResourceType", "Coefficient", "BaseValue"});
    BalancePreset preset;
    preset.ResourceType = entry["ResourceType"].Enum<ResourceType>();
    if (preset.ResourceType == ResourceType::None) entry["ResourceType"].Fail("a price needs a resource");
    preset.Coefficient = entry["Coefficient"].PositiveFloat();
    preset.BaseValue = entry["BaseValue"].PositiveInt();
    return preset;
}

// Zones are named by id; the editor keeps their ZoneIndex, known once the whole world is built.
void ResolveZone(SceneBuilder& builder, const DataNode& id, int& index) {
    // id is copied into the callback but index is held by reference, so a caller must pass an int
    // that lives until the callback has run.
    builder.Resolve(id.String(), id, [&index, id](Node& other) {
        const Zone* zone = other.GetComponent<Zone>();
        if (!zone) id.Fail("'" + id.String() + "' is not a zone");
        index = zone->ZoneIndex;
    });
}

// { "kind": "LocationBalanceEditor", "settings": { "InZone": "zone_0",
//   "locationZones": ["zone_1", ...],
//   "BalancePresets": [{"ResourceType": "Wood", "Coefficient": 1.5, "BaseValue": 6}] } }
void BuildLocationBalanceEditor(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"comment", "InZone", "locationZones", "BalancePresets"});
    auto* editor = node.AddComponent<LocationBalanceEditor>();
    for (const DataNode& entry : settings["BalancePresets"].Items())
        editor->zoneBalance.BalancePresets.push_back(ReadPreset(entry));
    if (editor->zoneBalance.BalancePresets.empty())
        settings["BalancePresets"].Fail("no preset to price with");
    ResolveZone(builder, settings["InZone"], editor->zoneBalance.InZone);
    const std::vector<DataNode> zones = settings["locationZones"].Items();
    if (zones.empty()) settings["locationZones"].Fail("no zone to price");
    // Sized once before any reference is taken, as growing the vector could move its elements
    // under waiting callbacks. Two ids start as {-1, -1} and each slot is filled when its own id
    // resolves, which keeps the data order.
    editor->locationZones.assign(zones.size(), -1);
    for (std::size_t i = 0; i < zones.size(); ++i)
        ResolveZone(builder, zones[i], editor->locationZones[i]);
}

}  // namespace

void RegisterLocationBalanceEditorKind() {
    SceneBuilder::RegisterKind("LocationBalanceEditor", BuildLocationBalanceEditor);
}

}  // namespace eh
