#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "game/core/InventoryListEvents.h"

namespace eh {

class Build;
class DependencyContainer;
class InventoryItemView;
class Node;
class PlayerStorage;
class RectTransform;
class ResourcesStorage;

// The backpack column of the play HUD: one entry per resource of the catalogue, in catalogue order;
// only the resources the hero carries (count above 0) are shown, stacked from the top without gaps.
//
// It also runs the game's refresh cycle: the listeners of UpdatePlayerInventoryAction are called one
// at a time, 0.1 s apart, and only those that matter now, so that the many building panels of a
// location do not all refresh every frame.
class InventoryList : public Component, public InventoryListEvents {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    ResourcesStorage* resourcesStorageSO = nullptr;
    Node* playerInventoryContainer = nullptr;  // the column; entries are made under it
    std::vector<InventoryItemView*> inventoryItems;
    float entryHeight = 96.0f;
    float entryWidth = 260.0f;
    float listenerSpacing = 0.1f;  // seconds between two listeners called
    int warnCalledListeners = 16;  // a pass calling this many is logged
    float hideDistance = 300.0f;   // the column slides this far off the screen's edge to hide

    // One entry for each catalogued resource, unless the entries were set already.
    void CreateEntries();
    // Shows the carried resources and hides the others.
    void RefreshEntries();
    // The resources shown, top to bottom.
    std::vector<InventoryItemView*> ShownEntries() const;

    // Restarts the refresh cycle.
    void StartUpdateList();
    // Whether the cycle would call this listener now.
    bool IsRelevantListener(const void* owner) const;
    // Slides the column in, or out over the screen's edge.
    void ShowPlayerInventory(bool show);
    void ShowResourceMovement(ResourceType resourceType, int count);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine RefreshCycle();
    bool BuildIsRelevant(const Build& build) const;
    void SlideColumnTo(float x);
    RectTransform* ColumnRect() const;

    std::vector<const void*> passListeners_;
    RoutineHandle cycle_;
    float shownX_ = 0.0f;
};

}  // namespace eh
