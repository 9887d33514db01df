/*
 * Turns walkers entering and leaving a trigger into the swing of two gate leaves. The trigger
 * callbacks keep a list of who is inside, with the side each came from. LateUpdate picks the
 * nearest of them, SwingFor makes an angle of that distance, and both hinges get it with opposite
 * signs. An empty list gives angle 0, which closes the leaves.
 */
#include "game/defence/GatesCore.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/defence/Gates.h"

namespace eh {

namespace {
constexpr float kFullSwingDegrees = 80.0f;
constexpr float kFullyOpenShare = 0.3f;
constexpr float kNobodyNearer = 999.0f;

// The node that names the walker: the collider's own or the nearest ancestor tagged as one.
Node* WalkerOf(Collider& other) {
    for (Node* n = &other.GetNode(); n; n = n->Parent())
        if (n->tag == Tags::Player() || n->tag == Tags::Survivor()) return n;
    return nullptr;
}

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    // Only the heading counts, so height is dropped; a vector with no horizontal length gives 0,
    // as it cannot be normalized.
    a.y = b.y = 0.0f;
    if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}
}  // namespace

void GatesCore::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->Navigation().AddGatePassage(passage);
}

void GatesCore::OnTriggerEnter(Collider& other) {
    Node* walker = WalkerOf(other);
    if (!walker) return;
    // A walker with several colliders is listed once, with the side of its first entry.
    for (const OpeningTarget& t : openingtargets)
        if (t.Target == walker) return;
    const glm::vec3 core = GetNode().Position();
    openingtargets.push_back(
        OpeningTarget{walker, DegreesBetween(GetNode().Right(), walker->Position() - core)});
}

void GatesCore::OnTriggerExit(Collider& other) {
    Node* walker = WalkerOf(other);
    // A null walker matches nothing, since OnTriggerEnter stores none.
    auto it = std::find_if(openingtargets.begin(), openingtargets.end(),
                           [walker](const OpeningTarget& t) { return t.Target == walker; });
    if (it != openingtargets.end()) openingtargets.erase(it);
}

float GatesCore::SwingFor(const OpeningTarget& target) const {
    const float radius = sphereTrigger ? sphereTrigger->Radius() : 1.0f;
    const float d = glm::distance(target.Target->Position(), GetNode().Position());
    // With radius 4 the share is 0 at distance 4, 0.5 at 2.6 (40 degrees) and 1 from 1.2 inwards
    // (80 degrees).
    const float t = std::clamp((d - radius) / (kFullyOpenShare * radius - radius), 0.0f, 1.0f);
    const float swing = kFullSwingDegrees * t;
    // The side was fixed on entry, so the leaves do not flip over while the walker passes through.
    return target.InAngle > 0.0f && target.InAngle < 100.0f ? swing : -swing;
}

void GatesCore::LateUpdate() {
    if (!dependencyContainerSO || !dependencyContainerSO->InGame || !gates || !gates->HasPivots()) return;
    const OpeningTarget* nearest = nullptr;
    float best = kNobodyNearer;
    const glm::vec3 core = GetNode().Position();
    for (const OpeningTarget& t : openingtargets) {
        const float d = glm::distance(t.Target->Position(), core);
        if (d < best) {
            best = d;
            nearest = &t;
        }
    }
    swing_ = nearest ? SwingFor(*nearest) : 0.0f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    gates->gatesLeftPivot->SetLocalRotation(glm::angleAxis(glm::radians(swing_), up));
    gates->gatesRightPivot->SetLocalRotation(glm::angleAxis(glm::radians(-swing_), up));
}

}  // namespace eh
