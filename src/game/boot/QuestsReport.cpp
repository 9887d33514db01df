/*
 * Walks the quests under the current location's node and turns them into JSON entries, then adds
 * the key count from the player's inventory. Without a location the list is empty, and without a
 * loaded record the count is 0, so both keys are present either way.
 */
#include "game/boot/QuestsReport.h"

#include <string>

#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/quests/Quest.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

nlohmann::ordered_json Delivered(const Quest& quest) {
    nlohmann::ordered_json delivered = nlohmann::ordered_json::object();
    // The value is a two-element array, collected first and the full count second: 3 of 10 becomes
    // [3, 10].
    for (const InventoryResourceBuild& entry : quest.BuildUpgradeResources->inventoryItems)
        delivered[std::string(ToString(entry.ResourceType))] = {entry.CollectedCount, entry.Count};
    return delivered;
}

nlohmann::ordered_json QuestEntry(const Quest& quest) {
    nlohmann::ordered_json entry = {{"kind", std::string(ToString(quest.QuestType))},
                                    {"name", quest.GetNode().name},
                                    {"completed", quest.IsCompleted},
                                    {"keyTaken", quest.TakeKey}};
    // The resource list must exist even for a quest that asks for no resources, since emptiness is
    // tested through the pointer. Such a quest gets no "delivered" key.
    if (!quest.BuildUpgradeResources->inventoryItems.empty()) entry["delivered"] = Delivered(quest);
    return entry;
}

}  // namespace

void AddQuestsToReport(const DependencyContainer& registry, const PlayerStorage& storage,
                       nlohmann::ordered_json& report) {
    nlohmann::ordered_json quests = nlohmann::ordered_json::array();
    if (const LocationZones* location = registry.CurrencyWorld)
        for (const Quest* quest : location->GetNode().GetComponentsInChildren<Quest>(true))
            quests.push_back(QuestEntry(*quest));
    const PlayerInventory* inventory =
        storage.concretePlayerData ? &storage.concretePlayerData->playerInventory : nullptr;
    report["quests"] = {{"quests", quests},
                        {"keysHeld", inventory ? inventory->GetResourceCount(ResourceType::Key) : 0}};
}

}  // namespace eh
