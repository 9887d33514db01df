/*
 * Turns data nodes into curves, item amounts and building costs, and formats colours as hex text.
 * Item lists and costs share one amount reader, which reports faults at the node of the amount
 * itself.
 */
#include "game/config/ConfigReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/storage/CurveData.h"

namespace eh {

AnimationCurve ReadCurve(const DataNode& node) {
    // A plain number is a flat curve, handy for values that do not grow.
    if (node.IsNumber()) return AnimationCurve::Constant(node.Float());
    return CurveFromData(node);
}

namespace {

// isPrice separates the two callers: a count of 0 is allowed in an item list but refused in a
// cost.
InventoryItem ReadInventoryItem(const DataNode& amount, const std::string& resourceName, bool isPrice) {
    ResourceType type{};
    if (!TryParse(resourceName, type)) amount.Fail("unknown ResourceType '" + resourceName + "'");
    if (type == ResourceType::None) amount.Fail("ResourceType 'None' cannot have an amount");
    const int count = amount.Int();
    if (count < 0) amount.Fail("amount must not be negative, found " + std::to_string(count));
    // A price of nothing would show as 0/0 and could never be paid piece by piece.
    if (isPrice && count == 0) amount.Fail("a price must be positive, found 0");
    return InventoryItem(type, count);
}

}  // namespace

std::vector<InventoryItem> ReadInventoryItems(const DataNode& node) {
    std::vector<InventoryItem> items;
    for (const std::string& key : node.Keys())
        items.push_back(ReadInventoryItem(node[key], key, false));
    return items;
}

BuildResources ReadBuildResources(const DataNode& node) {
    BuildResources cost;
    for (const std::string& key : node.Keys()) {
        // This flag shares the object with the resource names, so it must be picked out before the
        // key is parsed as a ResourceType.
        if (key == "IsLastUpgrade")
            cost.IsLastUpgrade = node[key].Bool();
        else
            cost.inventoryItems.push_back(ReadInventoryItem(node[key], key, true));
    }
    return cost;
}

std::string ToHtmlStringRGBA(const glm::vec4& color) {
    auto channel = [](float c) {
        // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
        // prints as 80.
        return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return text;
}

}  // namespace eh
