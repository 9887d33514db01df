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

}  // namespace

bool AutoplayStrategy::Mineable(const AutoplayView& view, ResourceType type) const {
    return std::find(view.mineable.begin(), view.mineable.end(), type) != view.mineable.end();
}

const AutoplayWorkbench* AutoplayStrategy::MakerOf(const AutoplayView& view, ResourceType type) const {
    for (const AutoplayWorkbench& bench : view.workbenches)
        if (bench.makes == type && (bench.ready > 0 || Mineable(view, bench.takes))) return &bench;
    return nullptr;
}

bool AutoplayStrategy::CanEarn(const AutoplayView& view, ResourceType type) const {
    return Mineable(view, type) || MakerOf(view, type) != nullptr;
}

// Of the targets whose every missing resource the hero can earn: a repair; else a building a zone
// waits for; else the cheapest zone (new ground, more mines, the bridges); else the cheapest workbench (the
// products the zones ask for); else the cheapest other building; else the cheapest trap.
const AutoplayTarget* AutoplayStrategy::ChooseTarget(const AutoplayView& view) const {
    const AutoplayTarget* best = nullptr;
    for (const AutoplayTarget& target : view.targets) {
        bool earnable = true;
        for (const auto& [type, count] : target.price)
            if (view.Has(type) < count && !CanEarn(view, type)) earnable = false;
        if (!earnable) continue;
        if (!best || std::tuple(target.kind, Total(target), target.walkTo) <
                         std::tuple(best->kind, Total(*best), best->walkTo))
            best = &target;
    }
    return best;
}

AutoplayStrategy::Plan AutoplayStrategy::GoHome(const AutoplayView& view, const std::string& why,
                                                float seconds) {
    return {why, {WalkTo(view.campPoint), Wait(seconds)}};
}

// A resource a mine gives is mined; a product is made: the workbench's waiting products are taken,
// else it is fed with its material and its products are waited for at its output.
AutoplayStrategy::Plan AutoplayStrategy::Obtain(const AutoplayView& view, ResourceType type,
                                                int lacking) const {
    const std::string what(ToString(type));
    const int step = std::min(lacking, gatherStep);
    if (Mineable(view, type)) return {"mine " + what, {Gather(type, view.Has(type) + step)}};
    const AutoplayWorkbench* bench = MakerOf(view, type);
    if (!bench) return {"cannot earn " + what, {Wait(5.0f)}};
    const std::string output = bench->name + "/Workbench";
    if (bench->ready > 0) return {"take " + what + " from " + bench->name, {WalkTo(output), Wait(2.0f)}};
    // The drop point takes what the workbench can hold; what is left is fed on the next round, after
    // a look at its output (what is made meanwhile is taken then).
    const int material = std::min(step * bench->perProduct, gatherStep);
    return {"make " + what + " at " + bench->name,
            {Gather(bench->takes, view.Has(bench->takes) + material),
             WalkTo(bench->name + "/DropPointMachine"), Wait(2.0f), WalkTo(output), Wait(5.0f)}};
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
        case AutoplayTarget::Kind::Zone:
        case AutoplayTarget::Kind::Trap:
            break;
    }
    return {"pay for " + target.walkTo, {WalkTo(target.walkTo), Wait(4.0f)}};
}

AutoplayStrategy::Plan AutoplayStrategy::Idle(const AutoplayView& view) const {
    for (const AutoplayWorkbench& bench : view.workbenches)
        if (bench.ready > 0)
            return {"take what " + bench.name + " made", {WalkTo(bench.name + "/Workbench"), Wait(2.0f)}};
    return {"nothing to do", {Wait(5.0f)}};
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
    // What is mined comes first, the most lacking of it; products, which take their time at a
    // workbench, after.
    ResourceType lackingMost = ResourceType::None;
    int lacking = 0;
    bool mined = false;
    for (const auto& [type, count] : target->price) {
        const int missing = count - view.Has(type);
        const bool mine = Mineable(view, type);
        if (missing > 0 && (std::tuple(mine, missing) > std::tuple(mined, lacking))) {
            lacking = missing;
            lackingMost = type;
            mined = mine;
        }
    }
    if (lacking > 0) return Obtain(view, lackingMost, lacking);
    return Pay(*target);
}

}  // namespace eh
