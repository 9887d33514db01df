#include "game/boot/AutoplayStrategy.h"

#include <algorithm>
#include <tuple>

#include "game/core/EnumTraits.h"

namespace eh {

namespace {

ScriptCommand Command(ScriptCommand::Kind kind, const std::string& name = {}, float seconds = 0.0f) {
    ScriptCommand c;
    c.kind = kind;
    c.name = name;
    c.seconds = seconds;
    return c;
}

ScriptCommand WalkTo(const std::string& name) {
    return Command(ScriptCommand::Kind::WalkTo, name);
}
ScriptCommand Tap(const std::string& name) {
    return Command(ScriptCommand::Kind::Tap, name);
}
ScriptCommand Wait(float seconds) {
    return Command(ScriptCommand::Kind::Wait, {}, seconds);
}
ScriptCommand Gather(ResourceType type, int count) {
    ScriptCommand c = Command(ScriptCommand::Kind::Gather);
    c.resource = type;
    c.count = count;
    return c;
}

int Total(const AutoplayTarget& target) {
    int total = 0;
    for (const auto& [type, count] : target.price)
        total += count;
    return total;
}

// The way on: a zone, or a building a zone waits for, and how far it lies from the next bridge.
bool OnTheWayOn(const AutoplayTarget& target) {
    return target.kind == AutoplayTarget::Kind::NeededBuilding ||
           target.kind == AutoplayTarget::Kind::Bridge || target.kind == AutoplayTarget::Kind::Zone;
}

}  // namespace

bool AutoplayStrategy::Mineable(const AutoplayView& view, ResourceType type) const {
    return std::find(view.mineable.begin(), view.mineable.end(), type) != view.mineable.end();
}

const AutoplayWorkbench* AutoplayStrategy::MakerOf(const AutoplayView& view, ResourceType type) const {
    for (const AutoplayWorkbench& bench : view.workbenches)
        if (bench.makes == type &&
            (bench.ready > 0 || bench.loaded >= bench.perProduct || Mineable(view, bench.takes)))
            return &bench;
    return nullptr;
}

bool AutoplayStrategy::CanEarn(const AutoplayView& view, ResourceType type) const {
    return Mineable(view, type) || MakerOf(view, type) != nullptr;
}

// A new workbench for a product that the way on asks and nothing built makes yet is part of the way
// on: the nearest to a bridge of what asks for it; null when nothing does.
const AutoplayTarget* AutoplayStrategy::AskedBy(const AutoplayView& view,
                                                const AutoplayTarget& target) const {
    if (target.kind != AutoplayTarget::Kind::Workbench || target.makes == ResourceType::None ||
        MakerOf(view, target.makes))
        return nullptr;
    const AutoplayTarget* asking = nullptr;
    for (const AutoplayTarget& other : view.targets)
        if (OnTheWayOn(other) && other.price.count(target.makes) &&
            (!asking || other.tilesToBridge < asking->tilesToBridge))
            asking = &other;
    return asking;
}

// What opens the bridge first (a building it waits for, a workbench for a product it or that
// building asks), then the bridge; once the bridges stand, a building that holds the night and lags
// behind the open ground; then the zones and what they wait for, those inside the wall first (the
// camp's buildings stand there), then the nearest to a bridge.
std::tuple<int, int> AutoplayStrategy::Rank(const AutoplayView& view, const AutoplayTarget& target) const {
    using Kind = AutoplayTarget::Kind;
    if (view.everyBridgeBuilt && target.holdsTheNight && target.level * zonesPerDefenceLevel < view.openZones)
        return {static_cast<int>(Kind::Bridge), 1};
    const AutoplayTarget* step = OnTheWayOn(target) ? &target : AskedBy(view, target);
    if (!step) return {static_cast<int>(target.kind), 0};
    if (step->kind == Kind::Bridge && step != &target) return {static_cast<int>(Kind::NeededBuilding), 0};
    if (step->kind == Kind::NeededBuilding && step->tilesToBridge == 0)
        return {static_cast<int>(Kind::NeededBuilding), 0};
    if (step->kind == Kind::Bridge) return {static_cast<int>(Kind::Bridge), 0};
    // The camp's own ground first: the buildings the way on needs stand there.
    return {static_cast<int>(Kind::Zone), step->insideTheWall ? 0 : 1 + step->tilesToBridge};
}

// Of the targets whose every missing resource the hero can earn, by their rank and then the cheapest:
// a repair; what opens a bridge, the bridge; the main building and the armory where they lag behind;
// the zones on the way to the next bridge (and the buildings
// and workbenches they wait for); new workbenches; other buildings; traps.
const AutoplayTarget* AutoplayStrategy::ChooseTarget(const AutoplayView& view) const {
    const AutoplayTarget* best = nullptr;
    for (const AutoplayTarget& target : view.targets) {
        bool earnable = true;
        for (const auto& [type, count] : target.price)
            if (view.Has(type) < count && !CanEarn(view, type)) earnable = false;
        if (!earnable) continue;
        if (!best || std::tuple(Rank(view, target), Total(target), target.walkTo) <
                         std::tuple(Rank(view, *best), Total(*best), best->walkTo))
            best = &target;
    }
    return best;
}

AutoplayStrategy::Plan AutoplayStrategy::GoHome(const AutoplayView& view, const std::string& why,
                                                float seconds) {
    return {why, {WalkTo(view.campPoint), Wait(seconds)}};
}

const AutoplayStorage* AutoplayStrategy::StackOf(const AutoplayView& view, ResourceType type) const {
    const AutoplayStorage* best = nullptr;
    for (const AutoplayStorage& stack : view.storages)
        if (stack.holds == type && stack.count >= minimumPickUp && (!best || stack.count > best->count))
            best = &stack;
    return best;
}

// A mined resource is taken from a storage's stack where the survivors have brought enough of it,
// else mined.
AutoplayStrategy::Plan AutoplayStrategy::Mine(const AutoplayView& view, ResourceType type,
                                              int lacking) const {
    const std::string what(ToString(type));
    if (const AutoplayStorage* stack = StackOf(view, type))
        return {"take " + what + " from " + stack->name, {WalkTo(stack->name + "/PickUpPoint"), Wait(2.0f)}};
    return {"mine " + what, {Gather(type, view.Has(type) + std::min(lacking, gatherStep))}};
}

// A workbench with room for what the rest of the products takes is fed; the material is mined first
// where the backpack holds too little of it.
AutoplayStrategy::Plan AutoplayStrategy::Feed(const AutoplayView& view, const AutoplayWorkbench& bench,
                                              int material) const {
    const std::string what(ToString(bench.makes));
    const std::string dropPoint = bench.name + "/DropPointMachine";
    if (view.Has(bench.takes) >= material)
        return {"feed " + bench.name + " for " + what, {WalkTo(dropPoint), Wait(2.0f)}};
    return {"make " + what + " at " + bench.name,
            {Gather(bench.takes, view.Has(bench.takes) + material), WalkTo(dropPoint), Wait(2.0f)}};
}

// The material a workbench still needs for `lacking` products (an odd piece short of a product
// too), as much as it holds at once; none while it still holds half of what it takes.
int AutoplayStrategy::MaterialToFeed(const AutoplayWorkbench& bench, int lacking) const {
    if (bench.loaded * 2 >= bench.capacity) return 0;
    const int material = std::min(bench.capacity - bench.loaded, lacking * bench.perProduct - bench.loaded);
    return std::max(material, 0);
}

// What the target lacks, in the order a player gets it: products a workbench made are taken; a
// workbench with room is fed, so that it works while the hero mines; what mines give is mined (or
// taken from a storage); last, what the workbenches are making is waited for at their output.
AutoplayStrategy::Plan AutoplayStrategy::Obtain(const AutoplayView& view,
                                                const AutoplayTarget& target) const {
    std::vector<std::pair<ResourceType, int>> products, mined;
    for (const auto& [type, count] : target.price) {
        const int missing = count - view.Has(type);
        if (missing <= 0) continue;
        (Mineable(view, type) ? mined : products).emplace_back(type, missing);
    }
    for (const auto& [type, missing] : products)
        if (const AutoplayWorkbench* bench = MakerOf(view, type); bench && bench->ready > 0)
            return {"take " + std::string(ToString(type)) + " from " + bench->name,
                    {WalkTo(bench->name + "/Workbench"), Wait(2.0f)}};
    for (const auto& [type, missing] : products)
        if (const AutoplayWorkbench* bench = MakerOf(view, type))
            if (const int material = MaterialToFeed(*bench, missing);
                material > 0 && CanEarn(view, bench->takes))
                return Feed(view, *bench, material);
    // The most lacking first.
    std::sort(mined.begin(), mined.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (!mined.empty()) return Mine(view, mined.front().first, mined.front().second);
    for (const auto& [type, missing] : products)
        if (const AutoplayWorkbench* bench = MakerOf(view, type); bench && bench->loaded >= bench->perProduct)
            return {"wait for " + std::string(ToString(type)) + " at " + bench->name,
                    {WalkTo(bench->name + "/Workbench"), Wait(5.0f)}};
    return {"cannot earn what " + target.walkTo + " asks", {Wait(5.0f)}};
}

AutoplayStrategy::Plan AutoplayStrategy::Pay(const AutoplayTarget& target) {
    switch (target.kind) {
        case AutoplayTarget::Kind::Building:
        case AutoplayTarget::Kind::Workbench:
        case AutoplayTarget::Kind::NeededBuilding:
            return {"build " + target.walkTo,
                    {WalkTo(target.walkTo), Wait(1.5f), Tap(target.tap), Wait(1.0f)}};
        case AutoplayTarget::Kind::Repair:
            return {"mend the wall", {WalkTo(target.walkTo), Wait(1.0f), Tap(target.tap), Wait(2.0f)}};
        case AutoplayTarget::Kind::Bridge:
        case AutoplayTarget::Kind::Zone:
        case AutoplayTarget::Kind::Trap:
            break;
    }
    return {"pay for " + target.walkTo, {WalkTo(target.walkTo), Wait(4.0f)}};
}

// With nothing to aim for the hero waits by the fire, away from the mines: standing at one it would
// mine on and fill the backpack with what nothing asks for. The storages keep their stacks for later.
AutoplayStrategy::Plan AutoplayStrategy::Idle(const AutoplayView& view) const {
    for (const AutoplayWorkbench& bench : view.workbenches)
        if (bench.ready > 0)
            return {"take what " + bench.name + " made", {WalkTo(bench.name + "/Workbench"), Wait(2.0f)}};
    return GoHome(view, "nothing to do", 5.0f);
}

AutoplayStrategy::Plan AutoplayStrategy::Next(const AutoplayView& view) const {
    if (!view.offerButton.empty()) return {"accept the offer", {Tap(view.offerButton), Wait(1.0f)}};
    if (!view.tutorialComplete)
        return {"follow the arrow", {Command(ScriptCommand::Kind::FollowArrow, {}, 30.0f)}};
    if (view.timeOfDay == TimeOfDay::Night) return GoHome(view, "hold the camp", 5.0f);
    if (view.heroHealth < hurtShare * view.heroMaxHealth) return GoHome(view, "heal", 8.0f);
    const AutoplayTarget* target = ChooseTarget(view);
    const bool dusk = view.secondsLeftInPhase < duskSeconds;
    if (dusk && (!target || target->kind != AutoplayTarget::Kind::Repair))
        return GoHome(view, "home for the night", 5.0f);
    if (!target) return Idle(view);
    for (const auto& [type, count] : target->price)
        if (view.Has(type) < count) {
            Plan plan = Obtain(view, *target);
            plan.why += " (for " + target->walkTo + ")";
            return plan;
        }
    return Pay(*target);
}

}  // namespace eh
