#include "game/ui/InventoryList.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/ResourcesStorage.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/InventoryItemView.h"
#include "game/ui/UiWidgets.h"

namespace eh {

void InventoryList::Awake() {
    CreateEntries();
}

void InventoryList::CreateEntries() {
    if (!inventoryItems.empty() || !resourcesStorageSO) return;
    Node& column = playerInventoryContainer ? *playerInventoryContainer : GetNode();
    for (const Resource& resource : resourcesStorageSO->Resources.ResourcesList()) {
        Node* node = MakeWidget(column, std::string("Item") + std::string(ToString(resource.ResourceType)),
                                {0.0f, 1.0f}, {0.0f, 0.0f}, {entryWidth, entryHeight});
        AddPanelImage(*node, Color(0.05f, 0.06f, 0.08f, 0.55f), entryHeight * 0.3f)->raycastTarget = false;
        node->AddComponent<KeepClearArea>();  // world panels stay out of the shown entries
        auto* view = node->AddComponent<InventoryItemView>();
        view->resourcesStorageSO = resourcesStorageSO;
        view->ResourceType = resource.ResourceType;
        view->iconImage = ResourceIconWidget::Make(*node, "Icon", entryHeight * 0.78f);
        view->iconImage.node->GetComponent<RectTransform>()->anchoredPosition.x = entryHeight * 0.11f;
        Node* count = MakeWidget(*node, "Count", {1.0f, 0.5f}, {-16.0f, 0.0f},
                                 {entryWidth - entryHeight - 16.0f, entryHeight});
        view->countText = AddLabel(*count, 56.0f, Colors::White, TextAlign::Left);
        node->SetActive(false);
        inventoryItems.push_back(view);
    }
}

void InventoryList::RefreshEntries() {
    const PlayerData* player = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    int row = 0;
    for (InventoryItemView* entry : inventoryItems) {
        const InventoryItem* item = player ? player->playerInventory.Find(entry->ResourceType) : nullptr;
        if (!item || item->Count <= 0) {
            entry->Hide();
            continue;
        }
        entry->Config(*item);
        if (auto* rect = entry->GetNode().GetComponent<RectTransform>())
            rect->anchoredPosition.y = -static_cast<float>(row) * (entryHeight + 8.0f);
        ++row;
    }
}

std::vector<InventoryItemView*> InventoryList::ShownEntries() const {
    std::vector<InventoryItemView*> shown;
    for (InventoryItemView* entry : inventoryItems)
        if (entry->Shown()) shown.push_back(entry);
    return shown;
}

void InventoryList::LateUpdate() {
    RefreshEntries();
}

}  // namespace eh
