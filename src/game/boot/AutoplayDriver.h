#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/boot/AutoplayScreenReader.h"
#include "game/boot/AutoplayStrategy.h"

namespace eh {

class Scene;
struct ScriptCommand;

// Feeds the script player with the bot's plans: each time the last plan is played out it reads the
// screen, asks the strategy what to do next and hands over the commands. It ends the run at the
// daybreak after the last night it was given.
class AutoplayDriver {
public:
    AutoplayScreenReader reader;
    AutoplayStrategy strategy;
    // 0 plays on until the run's length is up.
    int days = 0;
    // The nights the clock has switched to so far.
    std::function<int()> nightsSeen;

    explicit AutoplayDriver(Scene& scene) : scene_(scene) {}
    // The script player's source of commands; false once the run is over.
    bool NextCommands(std::vector<ScriptCommand>& commands);
    int Plans() const { return plans_; }

private:
    bool DaysPlayed(const AutoplayView& view) const;

    Scene& scene_;
    std::string lastWhy_;
    int plans_ = 0;
};

}  // namespace eh
