#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"
#include "game/core/BuildResources.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"

namespace eh {

// Shared readers of the configuration files.

// A curve as points [[level, value], ...], keys [{"time", "value", "in", "out"}, ...] or one number
// for a flat curve.
AnimationCurve ReadCurve(const DataNode& node);

// Resources with amounts, in order: { "Wood": 20, "Rock": 5 }.
std::vector<InventoryItem> ReadInventoryItems(const DataNode& node);
// One cost: the same object, which may also hold "IsLastUpgrade": true; every amount is above 0.
// {} is an empty entry.
BuildResources ReadBuildResources(const DataNode& node);

// A list of enumeration names: ["Tree", "Stone"].
template <class E>
std::vector<E> ReadEnumList(const DataNode& node) {
    std::vector<E> values;
    for (const DataNode& item : node.Items())
        values.push_back(item.Enum<E>());
    return values;
}

// Fails at `list` unless `has(value)` holds for every value of E except `skip`, naming the first
// value without an entry.
template <class E, class Has>
void RequireEntryForEvery(const DataNode& list, Has has, std::initializer_list<E> skip = {}) {
    for (E value : AllValues<E>()) {
        bool skipped = false;
        for (E s : skip)
            skipped = skipped || s == value;
        if (!skipped && !has(value))
            list.Fail("no entry for " + std::string(EnumTypeName(value)) + " '" +
                      std::string(ToString(value)) + "'");
    }
}

// "RRGGBBAA" (no leading #) of a colour whose channels are in 0..1, upper-case hexadecimal.
std::string ToHtmlStringRGBA(const glm::vec4& color);

}  // namespace eh
