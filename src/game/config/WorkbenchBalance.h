#pragma once

#include <vector>

#include "engine/storage/DataNode.h"
#include "game/config/BalanceProperty.h"
#include "game/core/Enums.h"

namespace eh {

// Per-level curves of one converting workbench (crafting time, input and output capacity).
class WorkbenchBalance {
public:
    eh::WorkbenchType workbenchType = eh::WorkbenchType::BalkMachine;
    std::vector<BalanceProperty> balanceProperties;

    const std::vector<BalanceProperty>& BalanceProperties() const { return balanceProperties; }
    // The first property of that type; the level plays no part in the choice.
    const BalanceProperty* GetProperty(PlayerPropertyType playerProperty, int level) const;
    // That property's curve at `level`; 0 when the workbench has no such property.
    float GetPropertyValue(PlayerPropertyType playerProperty, int level) const;

    static WorkbenchBalance FromData(const DataNode& data);
};

}  // namespace eh
