/*
 * Turns a parsed list into an AnimationCurve. The first item settles which of the two forms the
 * whole list has, each item is read in that form, and bad input fails on the node that caused it.
 */
#include "engine/storage/CurveData.h"

namespace eh {

namespace {

Keyframe ReadPoint(const DataNode& point) {
    if (!point.IsArray() || point.Size() != 2) point.Fail("expected a point [time, value]");
    return Keyframe{point[std::size_t{0}].Float(), point[std::size_t{1}].Float()};
}

// Unknown keys are refused first; otherwise a misspelt "in" would silently become a slope of 0.
Keyframe ReadKey(const DataNode& key) {
    key.OnlyKeys({"time", "value", "in", "out"});
    return Keyframe{key["time"].Float(), key["value"].Float(), key.Float("in", 0.0f), key.Float("out", 0.0f)};
}

void RequireTimeOrder(const std::vector<DataNode>& items, const std::vector<Keyframe>& keys) {
    // Equal neighbouring times pass. Times 0, 1, 1, 0.5 fail at item 3, since items and keys share
    // their indices.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < keys[i - 1].time) items[i].Fail("keys must be in time order");
    }
}

}  // namespace

AnimationCurve CurveFromData(const DataNode& node) {
    if (!node.IsArray()) node.Fail("expected a curve: a list of [time, value] points or of keys");
    const std::vector<DataNode> items = node.Items();
    if (items.empty()) node.Fail("a curve needs at least one key");
    const bool points = items.front().IsArray();
    std::vector<Keyframe> keys;
    keys.reserve(items.size());
    for (const DataNode& item : items) {
        if (points != item.IsArray()) item.Fail("all keys of a curve must have the same form");
        keys.push_back(points ? ReadPoint(item) : ReadKey(item));
    }
    RequireTimeOrder(items, keys);
    return points ? AnimationCurve::Smooth(keys) : AnimationCurve(std::move(keys));
}

}  // namespace eh
