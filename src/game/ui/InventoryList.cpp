/*
 * Keeps the backpack column in line with the player's inventory and paces the refresh of
 * everything that listens for inventory changes. There is one entry per known resource, built once
 * and then shown, hidden and restacked in LateUpdate. Separately, a routine started in OnEnable
 * walks the listeners of UpdatePlayerInventoryAction, skips those that have no use for a refresh
 * now, and waits between calls to spread the work over time. The column's resting x is read in
 * Awake, and the slides in and out are measured from it.
 */
#include "game/ui/InventoryList.h"

#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClearArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/config/ResourcesStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/DependencyContainer.h"
#include "game/core/IRefreshListener.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/InventoryItemView.h"
#include "game/ui/UiWidgets.h"

namespace eh {

void InventoryList::Awake() {
    // Does nothing when the HUD has already built the entries; it serves a list set up in another
    // way.
    CreateEntries();
    if (auto* rect = ColumnRect()) shownX_ = rect->anchoredPosition.x;
}

void InventoryList::OnEnable() {
    ShowResourceMovementAction.Add(
        this, [this](ResourceType type, int count) { ShowResourceMovement(type, count); });
    SlideColumnTo(shownX_);
    StartUpdateList();
}

void InventoryList::OnDisable() {
    ShowResourceMovementAction.Remove(this);
}

void InventoryList::CreateEntries() {
    // Entries are built once; a call made before the storage is wired leaves the list empty, so a
    // later call can still fill it.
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
        // The icon takes 0.78 of the entry's height; half of the remaining 0.22 is the 0.11 margin
        // set on the next line.
        view->iconImage = ResourceIconWidget::Make(*node, "Icon", entryHeight * 0.78f);
        view->iconImage.node->GetComponent<RectTransform>()->anchoredPosition.x = entryHeight * 0.11f;
        Node* count = MakeWidget(*node, "Count", {1.0f, 0.5f}, {-16.0f, 0.0f},
                                 {entryWidth - entryHeight - 16.0f, entryHeight});
        view->countText = AddLabel(*count, 56.0f, Colors::White, TextAlign::Left);
        view->CreateMovementMarker(entryHeight);
        node->SetActive(false);
        inventoryItems.push_back(view);
    }
}

// Rows are counted over shown entries only, so the column has no gaps: if the first and third
// resources are held, the third sits at row 1, one entry height plus 8 below the top. Without a
// player record every entry is hidden.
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

// The column follows the backpack every frame: a handful of entries is cheaper to refresh than to
// schedule.
void InventoryList::LateUpdate() {
    RefreshEntries();
}

// ---------------------------------------------------------------- the refresh cycle

void InventoryList::StartUpdateList() {
    // Ends the earlier cycle, so enabling the list again does not leave two routines sharing
    // passListeners_.
    StopRoutine(cycle_);
    cycle_ = StartRoutine(RefreshCycle());
}

Routine InventoryList::RefreshCycle() {
    while (true) {
        // With no listeners the routine still has to wait here, or the loop would spin without
        // giving the frame back.
        if (UpdatePlayerInventoryAction.Empty()) {
            co_await Seconds(listenerSpacing);
            continue;
        }
        // The pass walks a copy of the owners, because listeners may come and go during the waits.
        // One added meanwhile is reached on the next pass.
        UpdatePlayerInventoryAction.Owners(passListeners_);
        const int listeners = static_cast<int>(passListeners_.size());
        int called = 0;
        for (int i = 0; i < listeners; ++i) {
            // A listener that left during the wait is not looked at again.
            const void* owner = passListeners_[i];
            if (!UpdatePlayerInventoryAction.HasOwner(owner) || !IsRelevantListener(owner)) continue;
            UpdatePlayerInventoryAction.RaiseFor(owner);
            ++called;
            co_await Seconds(listenerSpacing);
        }
        // A pass in which no listener was relevant has not waited yet, so this is what keeps the
        // endless loop from freezing the game.
        co_await NextFrame();
        // Counts the calls made, not the listeners present: with 10 listeners of which 6 were
        // relevant, the message would end in "6/10".
        if (called >= warnCalledListeners)
            Log::Warning("invoked: " + std::to_string(called) + "/" + std::to_string(listeners));
    }
}

// Buildings are judged by the player's presence, chest listeners by being active in the scene, and
// tutorial listeners by being the tutorial's current target. Any other owner is relevant,
// including one that resolves to no component, since a dynamic_cast of null gives null.
bool InventoryList::IsRelevantListener(const void* owner) const {
    const Component* object = ListenerOwner(owner);
    if (const auto* build = dynamic_cast<const Build*>(object)) return BuildIsRelevant(*build);
    if (const auto* listener = dynamic_cast<const IRefreshListener*>(object)) {
        if (listener->IsChestListener()) return object->GetNode().ActiveInHierarchy();
        if (const TutorialTarget* target = listener->TutorialListenerTarget())
            return dependencyContainerSO && dependencyContainerSO->Tutorial().GetCurrencyTarget() == target;
    }
    return true;
}

// A building without a panel (the gates) has nothing to refresh; one whose panel lacks its presence
// detector is refreshed on every pass, and said so.
bool InventoryList::BuildIsRelevant(const Build& build) const {
    if (!build.StatusBarBuild) return false;
    const StatusBarTrigger* trigger = build.StatusBarBuild->StatusBarTrigger;
    if (!trigger) {
        Log::Info("Missing trigger: <color=red>" + build.GetNode().name + "</color>");
        return true;
    }
    // Only a building whose panel the player stands at is refreshed.
    return trigger->PlayerInRadius;
}

// ---------------------------------------------------------------- column and markers

void InventoryList::ShowPlayerInventory(bool show) {
    // Hiding moves the column left by hideDistance from its resting x, not from where it is now,
    // so repeated calls do not push it further.
    SlideColumnTo(show ? shownX_ : shownX_ - hideDistance);
}

RectTransform* InventoryList::ColumnRect() const {
    Node* column = playerInventoryContainer ? playerInventoryContainer : &GetNode();
    return column->GetComponent<RectTransform>();
}

void InventoryList::SlideColumnTo(float x) {
    RectTransform* rect = ColumnRect();
    if (!rect) return;
    // The slide is found by the address of the value it moves, so a call in the middle of one
    // starts from where the column stands.
    Tweens::Kill(&rect->anchoredPosition);
    if (!Tweens::Instance()) {
        rect->anchoredPosition.x = x;
        return;
    }
    Tweens::To(rect->anchoredPosition, glm::vec2(x, rect->anchoredPosition.y), 0.3f);
}

void InventoryList::ShowResourceMovement(ResourceType resourceType, int count) {
    for (InventoryItemView* entry : inventoryItems)
        if (entry->ResourceType == resourceType) entry->ShowResourceMovement(count);
}

}  // namespace eh
