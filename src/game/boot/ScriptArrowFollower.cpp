/*
 * Steers the hero to whatever the tutorial arrow points at, one Step at a time, through the steer
 * and tap callbacks. A new target gets a planned route; on arrival the hero turns to a mine if
 * needed and taps an open building panel. Step returns false when the hero has made no headway for
 * stuckSeconds, with the reason in problem_. Call Begin first to clear the target and start that
 * timer.
 */
#include "game/boot/ScriptArrowFollower.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/boot/NodeReach.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/hero/PlayerController.h"
#include "game/resources/Mine.h"
#include "game/tutorial/PlayerTutorialArrow.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {
// How far inside the reach the hero must come, so that it does not stop right at the edge.
constexpr float kReachMargin = 0.15f;
// A player taps an open panel after a glance at it, not in the frame it opens.
constexpr double kTapPause = 0.5;
// The cosine of the widest angle at which the hero still swings at a mine, with a margin.
constexpr float kFacingMine = 0.8f;
}  // namespace

void ScriptArrowFollower::Begin(double now) {
    point_ = nullptr;
    closest_ = 1e9f;
    closestAt_ = now;
    problem_.clear();
}

// The arrow may point at a part of a mine; the mine's own node is then the goal, so that reach and
// facing are measured against it.
Node* ScriptArrowFollower::GoalOf(Node& point) {
    if (auto* mine = point.GetComponentInParent<Mine>()) return &mine->GetNode();
    return &point;
}

void ScriptArrowFollower::TapOpenPanel(double now, Node& goal,
                                       const std::function<bool(const std::string&)>& tap) {
    const Build* build = goal.GetComponentInParent<Build>();
    if (!build || !build->StatusBarBuild || !build->StatusBarBuild->IsOpen()) {
        // While no panel is open the time keeps moving up to now, so the pause is counted from the
        // opening.
        lastTap_ = now;
        return;
    }
    if (now - lastTap_ < kTapPause) return;
    lastTap_ = now;
    tap(build->GetNode().name + "BuildArea");
}

// The hero swings only at a mine in front of it; one that arrived sideways turns to face it.
glm::vec3 ScriptArrowFollower::TurnToward(const PlayerController& hero, const Node& goal) {
    if (!goal.GetComponent<Mine>()) return glm::vec3(0.0f);
    glm::vec3 toMine = goal.Position() - hero.GetNode().Position();
    toMine.y = 0.0f;
    glm::vec3 forward = hero.GetNode().Forward();
    forward.y = 0.0f;
    // Normalizing a vector of almost no length would divide by about zero, so the hero stands
    // still instead.
    if (glm::length(toMine) < 1e-4f || glm::length(forward) < 1e-4f) return glm::vec3(0.0f);
    const float facing = glm::dot(glm::normalize(toMine), glm::normalize(forward));
    // 0.8 is the cosine of about 37 degrees. A mine straight to the side gives 0 and the hero
    // steers toward it; one dead ahead gives 1 and it stands.
    return facing < kFacingMine ? toMine : glm::vec3(0.0f);
}

bool ScriptArrowFollower::Step(double now, PlayerController& hero, LocationZones& world,
                               const PlayerTutorialArrow* arrow,
                               const std::function<void(const glm::vec3&)>& steer,
                               const std::function<bool(const std::string&)>& tap) {
    Node* point = arrow ? arrow->currencyTargetTransform : nullptr;
    const glm::vec3 at = hero.GetNode().Position();
    if (!point) {
        steer(glm::vec3(0.0f));
        // Forgetting the target makes the arrow's return plan a new route, even to the same point.
        point_ = nullptr;
        return true;
    }
    Node* goal = GoalOf(*point);
    const NodeReach reach = ReachOf(*goal, hero);
    if (point != point_) {
        if (point_ != point) Log::Info("script: follows the arrow to " + reach.what);
        point_ = point;
        route_.throughGates = throughGates;
        route_.Plan(world, at, reach.point);
        closest_ = 1e9f;
        closestAt_ = now;
    }
    const float distance = reach.DistanceFrom(at);
    // The half keeps a short reach usable: a reach of 1.0 gives 0.85, while 0.2 gives 0.1 and not
    // 0.05.
    const float inside = std::max(reach.distance - kReachMargin, reach.distance * 0.5f);
    if (distance < inside) {
        steer(TurnToward(hero, *goal));
        // Waiting at the goal is not being stuck, so the timer restarts here.
        closestAt_ = now;
        TapOpenPanel(now, *goal, tap);
        return true;
    }
    const glm::vec3 aim = route_.Aim(at, reach.point);
    const float toAim = glm::length(glm::vec2(aim.x - at.x, aim.z - at.z));
    // Progress is measured to the current aim, as a route may lead away from the goal for a while.
    // A changed aim restarts the measure.
    if (toAim < closest_ - 0.02f || glm::distance(aim, lastAim_) > 1e-3f) {
        closest_ = toAim;
        closestAt_ = now;
        lastAim_ = aim;
    }
    if (now - closestAt_ > stuckSeconds) {
        char text[160];
        std::snprintf(text, sizeof text, "stuck %.2f from %s (reached within %.2f)", distance,
                      reach.what.c_str(), inside);
        problem_ = text;
        point_ = nullptr;  // plan again from here
        return false;
    }
    glm::vec3 direction = aim - at;
    direction.y = 0.0f;
    steer(direction);
    return true;
}

}  // namespace eh
