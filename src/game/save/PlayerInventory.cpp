/*
 * Works on a list of resource amounts that is searched from the front by kind. Find does that
 * search for adding, dropping and the queries by kind, so a kind without an entry reads as 0.
 * Dropping lowers Count but leaves Total and the entry in place, which is why a used-up resource
 * still counts as once owned.
 */
#include "game/save/PlayerInventory.h"

#include <limits>

#include "game/core/VibrationController.h"

namespace eh {

int SaturatingAdd(int value, int add) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The room left is tested before adding, since signed overflow is undefined. With value
    // 2147483640 and add 10, the limit less 10 is 2147483637, so the maximum is returned.
    if (add > 0 && value > kMax - add) return kMax;
    if (add < 0 && value < kMin - add) return kMin;
    return value + add;
}

InventoryItem* PlayerInventory::Find(ResourceType type) {
    for (auto& item : inventoryItems)
        if (item.ResourceType == type) return &item;
    return nullptr;
}

const InventoryItem* PlayerInventory::Find(ResourceType type) const {
    // The other overload only reads the list, so the cast lets both share one search.
    return const_cast<PlayerInventory*>(this)->Find(type);
}

void PlayerInventory::AddResource(ResourceType type, int count) {
    if (auto* item = Find(type)) {
        item->Count = SaturatingAdd(item->Count, count);
        item->Total = SaturatingAdd(item->Total, count);
    } else {
        inventoryItems.emplace_back(type, count);
    }
    VibrationController::Vibrate(AddVibrationMilliseconds);
}

bool PlayerInventory::DropResource(ResourceType type, int dropCount) {
    auto* item = Find(type);
    if (!item) return false;
    // Dropping 5 of 3 leaves 0 and still returns true, so the result does not tell whether the
    // full amount was there.
    item->Count = item->Count > dropCount ? item->Count - dropCount : 0;
    return true;
}

int PlayerInventory::GetResourceCount(ResourceType type) const {
    const auto* item = Find(type);
    return item ? item->Count : 0;
}

int PlayerInventory::GetResourceTotalCount(ResourceType type) const {
    const auto* item = Find(type);
    return item ? item->Total : 0;
}

bool PlayerInventory::AvailableInInventory(ResourceType type) const {
    return GetResourceCount(type) > 0;
}

bool PlayerInventory::WasResourceInInventory(ResourceType type) const {
    return Find(type) != nullptr;
}

bool PlayerInventory::IsEmpty() const {
    for (const auto& item : inventoryItems)
        if (item.Count > 0) return false;
    return true;
}

}  // namespace eh
