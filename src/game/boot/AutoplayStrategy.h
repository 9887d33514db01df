#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/boot/AutoplayView.h"
#include "game/boot/ScriptPlayer.h"

namespace eh {

// A plain player's plan, decided afresh from the screen each time the last plan is played out:
//   1. an offer or reward window on the screen is accepted;
//   2. until the tutorial is complete, the arrow is followed;
//   3. at night the hero holds the camp by the fireplace, where it fights what comes in;
//   4. hurt, it goes to the fireplace to heal;
//   5. a broken wall is mended first; at dusk with nothing to mend the hero goes home for the night;
//   6. otherwise the target it can pay for with what the open zones give is chosen (what opens the
//      next bridge, the bridge, (once the bridges stand) the main building and the armory where they
//      lag behind the open ground, then the zones inside the wall, the zones nearest to a bridge
//      and what they wait for, a new
//      workbench, another building, a trap last; the cheapest of a kind); what the price lacks is got:
//      products a workbench made are taken, a workbench with room is fed, mined resources are mined or taken
//      from a storage's stack, products in the making are waited for; once the backpack holds the
//      price the hero pays it;
//   7. with nothing to aim for it takes what the workbenches made, or waits by the fire.
class AutoplayStrategy {
public:
    // Below this share of full health the hero goes to heal.
    float hurtShare = 0.4f;
    // The last seconds of a day, when the hero heads home rather than out.
    float duskSeconds = 25.0f;
    // The most of one resource gathered in one go.
    int gatherStep = 60;
    // Once the bridges stand, the camp catches up with the open ground: a building that holds the
    // night is raised before the zones while its level is below one for this many open zones.
    int zonesPerDefenceLevel = 6;
    // The least of a storage's stack worth walking to its pick-up for.
    int minimumPickUp = 10;

    struct Plan {
        std::string why;  // for the log
        std::vector<ScriptCommand> commands;
    };
    Plan Next(const AutoplayView& view) const;

    // The target it would work toward, or null (exposed for tests and the log).
    const AutoplayTarget* ChooseTarget(const AutoplayView& view) const;

private:
    bool CanEarn(const AutoplayView& view, eh::ResourceType type) const;
    bool Mineable(const AutoplayView& view, eh::ResourceType type) const;
    const AutoplayWorkbench* MakerOf(const AutoplayView& view, eh::ResourceType type) const;
    const AutoplayTarget* AskedBy(const AutoplayView& view, const AutoplayTarget& target) const;
    std::tuple<int, int> Rank(const AutoplayView& view, const AutoplayTarget& target) const;
    const AutoplayStorage* StackOf(const AutoplayView& view, eh::ResourceType type) const;
    Plan Mine(const AutoplayView& view, eh::ResourceType type, int lacking) const;
    Plan Feed(const AutoplayView& view, const AutoplayWorkbench& bench, int material) const;
    int MaterialToFeed(const AutoplayWorkbench& bench, int lacking) const;
    Plan Obtain(const AutoplayView& view, const AutoplayTarget& target) const;
    static Plan Pay(const AutoplayTarget& target);
    static Plan GoHome(const AutoplayView& view, const std::string& why, float seconds);
    Plan Idle(const AutoplayView& view) const;
};

}  // namespace eh
