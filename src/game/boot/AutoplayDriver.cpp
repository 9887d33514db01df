#include "game/boot/AutoplayDriver.h"

#include "engine/device/Log.h"
#include "game/boot/ScriptPlayer.h"

namespace eh {

bool AutoplayDriver::DaysPlayed(const AutoplayView& view) const {
    return days > 0 && nightsSeen && nightsSeen() >= days && view.timeOfDay == TimeOfDay::Day;
}

bool AutoplayDriver::NextCommands(std::vector<ScriptCommand>& commands) {
    const AutoplayView view = reader.Read(scene_);
    if (DaysPlayed(view)) {
        Log::Info("autoplay: " + std::to_string(days) + " nights played, the run ends");
        return false;
    }
    AutoplayStrategy::Plan plan = strategy.Next(view);
    // The log notes each change of mind, not every repetition of the same plan.
    if (plan.why != lastWhy_) Log::Info("autoplay: " + plan.why);
    lastWhy_ = plan.why;
    ++plans_;
    commands = std::move(plan.commands);
    return true;
}

}  // namespace eh
