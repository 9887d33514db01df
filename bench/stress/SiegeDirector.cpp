/*
 * Takes each monster through a cycle counted in frames: walk, stop within reach, bite, draw
 * another target. Update owns the cycle and the shared frame counter. Walk and Bite act on the
 * monster's current target index, so a new target must be drawn before Walk is called.
 */
#include "bench/stress/SiegeDirector.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Node.h"

namespace eh {

void SiegeTarget::OnTriggerEnter(Collider& other) {
    if (other.GetNode().layer == monsterLayer) ++enters;
}

void SiegeDirector::Update() {
    const bool repath = frame % kRepathFrames == 0;
    for (Monster& m : monsters) {
        const glm::vec3 goal = targets[m.target]->GetNode().Position();
        if (repath) m.agent->SetDestination(goal);
        if (!m.biting) {
            const glm::vec3 p = m.agent->GetNode().Position();
            if (glm::length(glm::vec2(p.x - goal.x, p.z - goal.z)) > kBiteReach) continue;
            m.agent->SetStopped(true);
            m.biting = true;
            m.arrivedFrame = frame;
            Bite(m);
            continue;
        }
        const int bitten = frame - m.arrivedFrame;
        // With 180 and 42, bites fall 0, 42, 84, 126 and 168 frames after arrival, five in a stay.
        if (bitten >= kBiteFrames) {
            m.target = SiegeLayout::NextTarget(m.target, m.generator);
            m.biting = false;
            Walk(m);
        } else if (bitten % kBiteEvery == 0) {
            Bite(m);
        }
    }
    ++frame;
}

void SiegeDirector::Bite(Monster& m) {
    --targets[m.target]->hitPoints;
    ++bites;
}

void SiegeDirector::Walk(Monster& m) {
    m.agent->SetDestination(targets[m.target]->GetNode().Position());
    m.agent->SetStopped(false);
}

}  // namespace eh
