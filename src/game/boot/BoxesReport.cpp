/*
 * Describes each artifact box of the scene, inactive ones included, as one entry of the "boxes"
 * section. The boxes are only read, through their base type; a cast finds the kind and, for boxes
 * with guards, two extra figures.
 */
#include "game/boot/BoxesReport.h"

#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/ArtifactBoxMonsters.h"
#include "game/quests/ArtifactBoxPuzzle.h"
#include "game/quests/ArtifactBoxQuest.h"
#include "game/quests/ArtifactBoxRoots.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// The casts are tried in turn and the first match wins; a box that matches none gets the base
// name.
const char* KindOf(const ArtifactBox& box) {
    if (dynamic_cast<const ArtifactBoxQuest*>(&box)) return "ArtifactBoxQuest";
    if (dynamic_cast<const ArtifactBoxMonsters*>(&box)) return "ArtifactBoxMonsters";
    if (dynamic_cast<const ArtifactBoxPuzzle*>(&box)) return "ArtifactBoxPuzzle";
    if (dynamic_cast<const ArtifactBoxRoots*>(&box)) return "ArtifactBoxRoots";
    return "ArtifactBox";
}

}  // namespace

void AddBoxesToReport(Scene& scene, nlohmann::ordered_json& report) {
    nlohmann::ordered_json section = nlohmann::ordered_json::object();
    std::vector<ArtifactBox*> boxes;
    scene.Root().GetComponentsInChildren<ArtifactBox>(boxes, true);
    for (const ArtifactBox* box : boxes) {
        nlohmann::ordered_json entry;
        entry["kind"] = KindOf(*box);
        entry["boxIndex"] = box->boxIndex;
        entry["state"] = box->StateName();
        entry["opened"] = !box->IsClosed;
        entry["conditionMet"] = box->ConditionMet();
        entry["active"] = box->GetNode().ActiveInHierarchy();
        // Both lists come from the same zones: if a box has zones 4 and 5 and only 5 is available,
        // unlockedZones is [4, 5] and zonesShown is [5].
        nlohmann::ordered_json zones = nlohmann::ordered_json::array();
        nlohmann::ordered_json shown = nlohmann::ordered_json::array();
        for (const Zone* zone : box->unlockedZones) {
            zones.push_back(zone->ZoneIndex);
            if (zone->IsAvialable) shown.push_back(zone->ZoneIndex);
        }
        entry["unlockedZones"] = zones;
        entry["zonesShown"] = shown;
        // Only this kind has the two guard keys, so a reader of the report must allow for their
        // absence.
        if (const auto* guarded = dynamic_cast<const ArtifactBoxMonsters*>(box)) {
            entry["guards"] = guarded->Enemies.size();
            entry["guardsDown"] = guarded->DownGuards();
        }
        // Entries are keyed by node name, so a second box with the same name would replace the
        // first.
        section[box->GetNode().name] = entry;
    }
    report["boxes"] = section;
}

}  // namespace eh
