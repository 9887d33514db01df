#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bench/stress/SiegeLayout.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Component.h"

namespace eh {

class NavMeshAgent;

// A thing the siege's monsters bite: it counts the monsters entering its volume.
class SiegeTarget : public Component {
public:
    int hitPoints = 1000000;
    std::int64_t enters = 0;
    int monsterLayer = 0;
    void OnTriggerEnter(Collider& other) override;
};

// Drives the siege's monsters, in index order, once a frame: each walks to its target, stops within
// reach and bites on arrival and every 42 frames, takes another target after 180 frames, and searches
// its path again every 10 s counted from its spawn.
class SiegeDirector : public Component {
public:
    static constexpr float kBiteReach = 1.5f;
    static constexpr int kBiteEvery = 42;
    static constexpr int kBiteFrames = 180;
    static constexpr int kRepathFrames = 600;

    struct Monster {
        NavMeshAgent* agent = nullptr;
        int target = 0;
        std::minstd_rand generator;
        bool biting = false;
        int arrivedFrame = 0;
    };

    std::vector<Monster> monsters;
    std::vector<SiegeTarget*> targets;
    std::int64_t bites = 0;
    int frame = 0;

    void Update() override;

private:
    void Bite(Monster& m);
    void Walk(Monster& m);
};

}  // namespace eh
