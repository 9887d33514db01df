/*
 * Loads a workbench's balance curves and looks them up by property type with a linear search, so
 * when the data repeats a type the earlier entry wins.
 */
#include "game/config/WorkbenchBalance.h"

namespace eh {

const BalanceProperty* WorkbenchBalance::GetProperty(PlayerPropertyType playerProperty, int /*level*/) const {
    for (const auto& property : balanceProperties)
        if (property.PropertyType == playerProperty) return &property;
    return nullptr;
}

float WorkbenchBalance::GetPropertyValue(PlayerPropertyType playerProperty, int level) const {
    const auto* property = GetProperty(playerProperty, level);
    // A result of 0 may also be the curve's own value; call GetProperty to tell a missing property
    // from a zero one.
    return property ? property->BalanceCurve.Evaluate(static_cast<float>(level)) : 0.0f;
}

WorkbenchBalance WorkbenchBalance::FromData(const DataNode& data) {
    data.OnlyKeys({"workbenchType", "balanceProperties"});
    WorkbenchBalance balance;
    balance.workbenchType = data["workbenchType"].Enum<WorkbenchType>();
    for (const DataNode& item : data["balanceProperties"].Items())
        balance.balanceProperties.push_back(BalanceProperty::FromData(item));
    return balance;
}

}  // namespace eh
