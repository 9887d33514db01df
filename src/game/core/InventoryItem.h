#pragma once

#include <string_view>

#include "game/core/Enums.h"

namespace eh {

// One resource kind with an amount: the backpack's element and the element of every price,
// recipe, loot and reward list. Total counts everything ever added; removals leave it alone.
struct InventoryItem {
    static constexpr std::string_view JsonKeyField = "ResourceType";
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    int Count = 0;
    int Total = 0;

    InventoryItem() = default;
    InventoryItem(eh::ResourceType type, int count) : ResourceType(type), Count(count), Total(count) {}

    template <class F>
    void Fields(F& f) {
        f("ResourceType", ResourceType);
        f("Count", Count);
        f("Total", Total);
    }

    friend bool operator==(const InventoryItem&, const InventoryItem&) = default;
};

}  // namespace eh
