#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/boot/ZoneRoute.h"
#include "game/core/Enums.h"

namespace eh {

class ILocationNavigation;
class LocationZones;
class Mine;
class Node;
class PlayerController;
class PlayerInventory;

// The script's `gather RESOURCE COUNT`: walks (over the open zones) to the nearest grown mine of the
// resource in the
// current world, stands at it while the hero mines, and goes on to the next until the backpack
// holds COUNT; with nothing grown it stands and waits for the regrowth, and for a resource no mine
// yields (a workbench's product) it stands where it is and waits for what comes in. It mines from a side
// where no zone takes payment, as a player who knows the camp would. A mine it cannot walk up to is passed
// over.
class ScriptGatherer {
public:
    enum class State { Walking, Mining, WaitingForRegrowth, WaitingForProducts, Done, Failed };

    float stuckSeconds = 3.0f;
    // Walks through the camp's gates along the navigation mesh (see ZoneRoute) when set.
    const ILocationNavigation* throughGates = nullptr;
    // Given up when the backpack has not grown for this long.
    float patience = 90.0f;

    void Begin(eh::ResourceType resource, int count, double now);
    // One frame; `steer` holds the stick toward a world direction, or lets go of it for a zero one.
    State Step(double now, PlayerController& hero, LocationZones& world, const PlayerInventory& backpack,
               const std::function<void(const glm::vec3&)>& steer);
    // Why it failed.
    const std::string& Problem() const { return problem_; }

private:
    Mine* NearestGrownMine(const glm::vec3& from, LocationZones& world) const;
    glm::vec3 StandingPlace(const Mine& mine, const PlayerController& hero, const LocationZones& world) const;
    bool Grown(const Mine* mine) const;
    glm::vec3 AwayFromSpentMines(const glm::vec3& at, LocationZones& world) const;
    // Whether any mine of the world yields the resource.
    bool Yielded(LocationZones& world) const;
    void PauseWhileFighting(double now, const PlayerController& hero);

    eh::ResourceType resource_ = eh::ResourceType::Wood;
    int count_ = 0;
    int lastCount_ = -1;
    double lastGain_ = 0.0;
    double lastStep_ = 0.0;
    Mine* mine_ = nullptr;
    double nextLook_ = 0.0;
    glm::vec3 away_{0.0f};
    State waiting_ = State::WaitingForRegrowth;
    glm::vec3 standingPlace_{0.0f};
    ZoneRoute route_;
    glm::vec3 lastAim_{0.0f};
    float closest_ = 1e9f;
    double closestAt_ = 0.0;
    double standingSince_ = 0.0;
    bool standing_ = false;
    std::vector<const Mine*> passedOver_;
    std::string problem_;
};

}  // namespace eh
