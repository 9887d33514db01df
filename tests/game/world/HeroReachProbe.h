#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/CharacterMover.h"
#include "engine/runtime/Node.h"
#include "game/boot/NodeReach.h"

namespace eh::test {

// Where the hero can walk, found with its own character mover: from a start, every step of half a
// unit the mover completes in one of eight directions leads to a standing place; a target is within
// reach when the mover, walking straight at it from the nearest standing places, comes closer than
// its reach. The hero is put back where it stood afterwards.
class HeroReachProbe {
public:
    static constexpr float kStep = 0.5f;

    HeroReachProbe(Node& hero, CharacterMover& mover) : hero_(hero), mover_(mover) {}

    void FloodFrom(const glm::vec3& start) {
        const glm::vec3 home = hero_.Position();
        places_.clear();
        origin_ = glm::vec3(start.x, 0.0f, start.z);
        std::vector<Cell> open{{0, 0}};
        places_[{0, 0}] = origin_;
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Cell& d : kDirections) {
                const Cell next{cell.first + d.first, cell.second + d.second};
                if (places_.count(next) || std::abs(next.first) > kLimit || std::abs(next.second) > kLimit)
                    continue;
                const glm::vec3 from = places_[cell];
                const glm::vec3 to = PlaceOf(next);
                if (!MoverGoes(from, to)) continue;
                places_[next] = to;
                open.push_back(next);
            }
        }
        hero_.SetPosition(home);
    }

    // The closest the hero gets to the target's point, and where it then stands.
    struct Approach {
        float distance = 1e9f;
        glm::vec3 standing{0.0f};
    };
    Approach ClosestApproach(const NodeReach& reach) {
        const glm::vec3 home = hero_.Position();
        std::vector<std::pair<float, glm::vec3>> nearest;
        for (const auto& [cell, place] : places_)
            nearest.emplace_back(reach.DistanceFrom(place), place);
        const std::size_t tries = std::min<std::size_t>(nearest.size(), 6);
        std::partial_sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(tries),
                          nearest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Approach best;
        for (std::size_t i = 0; i < tries; ++i) {
            const Approach a = WalkStraightAt(nearest[i].second, reach);
            if (a.distance < best.distance) best = a;
        }
        hero_.SetPosition(home);
        return best;
    }

    std::size_t PlaceCount() const { return places_.size(); }
    bool Walkable(const glm::vec3& p) const {
        const int x = static_cast<int>(std::lround((p.x - origin_.x) / kStep));
        const int z = static_cast<int>(std::lround((p.z - origin_.z) / kStep));
        return places_.count({x, z}) > 0;
    }

private:
    using Cell = std::pair<int, int>;
    static constexpr int kLimit = 120;  // 60 units each way
    static constexpr Cell kDirections[8] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                            {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

    glm::vec3 PlaceOf(Cell c) const {
        return origin_ +
               glm::vec3(static_cast<float>(c.first) * kStep, 0.0f, static_cast<float>(c.second) * kStep);
    }

    bool MoverGoes(const glm::vec3& from, const glm::vec3& to) {
        hero_.SetPosition(from);
        mover_.Move(to - from);
        const glm::vec3 at = hero_.Position();
        return glm::length(glm::vec2(at.x - to.x, at.z - to.z)) < 0.05f;
    }

    Approach WalkStraightAt(const glm::vec3& from, const NodeReach& reach) {
        hero_.SetPosition(from);
        Approach best{reach.DistanceFrom(from), from};
        int stalled = 0;
        for (int i = 0; i < 200 && best.distance > 0.05f && stalled < 10; ++i) {
            glm::vec3 towards = reach.point - hero_.Position();
            towards.y = 0.0f;
            const float length = glm::length(towards);
            if (length < 1e-4f) break;
            mover_.Move(towards / length * std::min(0.05f, length));
            const float d = reach.DistanceFrom(hero_.Position());
            if (d < best.distance - 1e-3f) {
                best = {d, hero_.Position()};
                stalled = 0;
            } else if (++stalled, d >= best.distance + 0.2f) {
                break;  // sliding away along a wall
            }
        }
        return best;
    }

    Node& hero_;
    CharacterMover& mover_;
    glm::vec3 origin_{0.0f};
    std::map<Cell, glm::vec3> places_;
};

}  // namespace eh::test
