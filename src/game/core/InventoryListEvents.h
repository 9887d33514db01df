#pragma once

#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"

namespace eh {

// The static events of InventoryList (the HUD's backpack column), apart from it.
struct InventoryListEvents {
    // The listeners of the HUD's refresh cycle, which calls them one at a time and only while they
    // matter (a building while the hero stands at it, an active chest, the tutorial's current target).
    // Nothing pushes inventory changes; the game panel raises it for everyone when it is shown.
    // Add listeners with AddRefreshListener, so that the cycle can tell what each owner is.
    static inline Event<> UpdatePlayerInventoryAction;
    // resource, count: a short "+5" or "-3" over that resource's entry
    static inline Event<ResourceType, int> ShowResourceMovementAction;

    static void AddRefreshListener(const Component& owner, std::function<void()> handler) {
        UpdatePlayerInventoryAction.Add(static_cast<const void*>(&owner), std::move(handler));
    }
    static void RemoveRefreshListener(const Component& owner) {
        UpdatePlayerInventoryAction.Remove(static_cast<const void*>(&owner));
    }
    // The component a listener was added for.
    static const Component* ListenerOwner(const void* owner) { return static_cast<const Component*>(owner); }
};

}  // namespace eh
