#include "game/boot/ScriptGatherer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/boot/NodeReach.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerController.h"
#include "game/resources/Mine.h"
#include "game/save/PlayerInventory.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {
// How often a hero waiting for the regrowth looks round for a grown mine.
constexpr double kLookRoundSeconds = 0.25;
constexpr float kReachMargin = 0.15f;
// A mine that yields nothing while the hero stands at it is left for another.
constexpr double kFruitlessStand = 6.0;
// How near the chosen place the hero has to come, and how far from paying ground it is chosen.
constexpr float kPlaceTolerance = 0.3f;
constexpr float kSafety = 0.2f;
// Mines wait for the hero to be this far before they grow back (with a little to spare).
constexpr float kRegrowthClearance = 1.6f;
}  // namespace

void ScriptGatherer::Begin(ResourceType resource, int count, double now) {
    resource_ = resource;
    count_ = count;
    lastCount_ = -1;
    lastGain_ = now;
    lastStep_ = now;
    mine_ = nullptr;
    nextLook_ = now;
    standing_ = false;
    passedOver_.clear();
    problem_.clear();
}

// Where to wait for the regrowth: a mine grows back only once nobody stands at it, so a hero next
// to a spent one steps to the middle of its tile, where no zone takes payment.
glm::vec3 ScriptGatherer::AwayFromSpentMines(const glm::vec3& at, LocationZones& world) const {
    bool nearSpent = false;
    for (const Mine* mine : world.GetNode().GetComponentsInChildren<Mine>())
        if (mine->ResourceType == resource_ && mine->Destructed &&
            glm::distance(at, mine->GetNode().Position()) < kRegrowthClearance)
            nearSpent = true;
    const Zone* tile = world.GetNearZone(at);
    if (!nearSpent || !tile) return glm::vec3(0.0f);
    glm::vec3 toCentre = tile->GetNode().Position() - at;
    toCentre.y = 0.0f;
    return glm::length(toCentre) > 0.3f ? toCentre : glm::vec3(0.0f);
}

bool ScriptGatherer::Yielded(LocationZones& world) const {
    for (const Mine* mine : world.GetNode().GetComponentsInChildren<Mine>(true))
        if (mine->ResourceType == resource_) return true;
    return false;
}

bool ScriptGatherer::Grown(const Mine* mine) const {
    return mine && !mine->Destructed && mine->ResourceType == resource_ &&
           mine->GetNode().ActiveInHierarchy() &&
           std::find(passedOver_.begin(), passedOver_.end(), mine) == passedOver_.end();
}

// Nearest by the way there over the open zones. Monsters' bodies lie outside the location's node (the
// night's controller holds them), so the whole scene is searched.
Mine* ScriptGatherer::NearestGrownMine(const glm::vec3& from, LocationZones& world) const {
    Mine* best = nullptr;
    float bestDistance = 0.0f;
    for (Mine* mine : world.GetNode().GetScene().Root().GetComponentsInChildren<Mine>()) {
        if (!Grown(mine)) continue;
        ZoneRoute route;
        route.Plan(world, from, mine->GetNode().Position());
        float d = 0.0f;
        glm::vec3 last = from;
        for (const glm::vec3& w : route.Waypoints()) {
            d += glm::distance(last, w);
            last = w;
        }
        d += glm::distance(last, mine->GetNode().Position());
        if (!best || d < bestDistance) {
            best = mine;
            bestDistance = d;
        }
    }
    return best;
}

// The nearest place within the mine's reach that no offered zone pays from; the mine itself when
// there is none.
glm::vec3 ScriptGatherer::StandingPlace(const Mine& mine, const PlayerController& hero,
                                        const LocationZones& world) const {
    std::vector<NodeReach> paying;
    for (const Zone* zone : world.zones)
        if (zone->IsLocked && zone->PanelVisible()) paying.push_back(ReachOf(zone->GetNode(), hero));
    const NodeReach reach = ReachOf(mine.GetNode(), hero);
    const glm::vec3 from = hero.GetNode().Position();
    glm::vec3 best = reach.point;
    float bestDistance = 1e9f;
    for (int i = 0; i < 16; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 16.0f;
        const glm::vec3 place =
            reach.point + reach.distance * 0.7f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        const bool pays = std::any_of(paying.begin(), paying.end(), [&](const NodeReach& volume) {
            return volume.DistanceFrom(place) < volume.distance + kSafety;
        });
        const float d = glm::length(glm::vec2(place.x - from.x, place.z - from.z));
        if (!pays && d < bestDistance) {
            best = place;
            bestDistance = d;
        }
    }
    return best;
}

// A hero fighting monsters does not mine: the time it fights counts neither against the patience
// nor against the mine it stands at.
void ScriptGatherer::PauseWhileFighting(double now, const PlayerController& hero) {
    const double elapsed = now - lastStep_;
    lastStep_ = now;
    if (!hero.attacker || !hero.attacker->ActiveAttacker) return;
    lastGain_ += elapsed;
    standingSince_ += elapsed;
    closestAt_ += elapsed;
}

ScriptGatherer::State ScriptGatherer::Step(double now, PlayerController& hero, LocationZones& world,
                                           const PlayerInventory& backpack,
                                           const std::function<void(const glm::vec3&)>& steer) {
    PauseWhileFighting(now, hero);
    const int carried = backpack.GetResourceCount(resource_);
    if (carried >= count_) {
        steer(glm::vec3(0.0f));
        return State::Done;
    }
    if (carried > lastCount_) {
        lastCount_ = carried;
        lastGain_ = now;
    }
    if (now - lastGain_ > patience) {
        char text[96];
        std::snprintf(text, sizeof text, "got %d of %d in the last %.0f s", carried, count_, patience);
        problem_ = text;
        steer(glm::vec3(0.0f));
        return State::Failed;
    }
    const glm::vec3 at = hero.GetNode().Position();
    // With nothing grown the hero looks round again now and then, not in every frame: a search
    // goes through every mine of the scene.
    if (!mine_ && now < nextLook_) {
        steer(away_);
        return waiting_;
    }
    if (!Grown(mine_)) {
        mine_ = NearestGrownMine(at, world);
        if (mine_) {
            standingPlace_ = StandingPlace(*mine_, hero, world);
            route_.throughGates = throughGates;
            route_.Plan(world, at, standingPlace_);
        }
        closest_ = 1e9f;
        closestAt_ = now;
        standing_ = false;
    }
    if (!mine_) {
        // A mine grows back only once nobody stands at it.
        away_ = AwayFromSpentMines(at, world);
        waiting_ = Yielded(world) ? State::WaitingForRegrowth : State::WaitingForProducts;
        nextLook_ = now + kLookRoundSeconds;
        steer(away_);
        return waiting_;
    }
    const NodeReach reach = ReachOf(mine_->GetNode(), hero);
    const float toPlace = glm::length(glm::vec2(standingPlace_.x - at.x, standingPlace_.z - at.z));
    const bool inReach =
        reach.DistanceFrom(at) < std::max(reach.distance - kReachMargin, reach.distance * 0.5f);
    if (inReach && toPlace < kPlaceTolerance) {
        steer(glm::vec3(0.0f));
        if (!standing_) {
            standing_ = true;
            standingSince_ = now;
        } else if (now - standingSince_ > kFruitlessStand && now - lastGain_ > kFruitlessStand) {
            passedOver_.push_back(mine_);
            mine_ = nullptr;
        }
        return State::Mining;
    }
    standing_ = false;
    const glm::vec3 aim = route_.Aim(at, standingPlace_);
    const float toAim = glm::length(glm::vec2(aim.x - at.x, aim.z - at.z));
    if (toAim < closest_ - 0.02f || glm::distance(aim, lastAim_) > 1e-3f) {
        closest_ = toAim;
        closestAt_ = now;
        lastAim_ = aim;
    } else if (now - closestAt_ > stuckSeconds) {
        passedOver_.push_back(mine_);
        mine_ = nullptr;
        return State::Walking;
    }
    glm::vec3 direction = aim - at;
    direction.y = 0.0f;
    steer(direction);
    return State::Walking;
}

}  // namespace eh
