/*
 * Runs a pooled spear from throw to return. Shoot marks it busy and starts Flight, which steers it
 * each frame until it lands or OnTriggerEnter finds a living enemy. Both endings go through
 * StartDisolveSpear, which starts the Vanish wait, and Reserve then clears the flags and puts the
 * node back in its container. IsBusy, Used and the two routine handles together tell which stage a
 * spear is in.
 */
#include "game/hero/Spear.h"

#include <algorithm>

#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/contracts/IEnemy.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/Tags.h"
#include "game/hero/Attacker.h"

namespace eh {

namespace {

IEnemy* LivingEnemyOf(const Collider& volume) {
    const Node& node = volume.GetNode();
    // The tag sits on the touched volume's node, while the IEnemy is searched for from there
    // upwards.
    if (node.tag != Tags::Enemy()) return nullptr;
    IEnemy* enemy = node.GetComponentInParent<IEnemy>();
    return enemy && enemy->Health() > 0 ? enemy : nullptr;
}

void StopTweens(Node& node) {
    if (Tweens::Instance()) Tweens::Kill(&node);
}

}  // namespace

void Spear::Shoot(const glm::vec3& fromPos, Node* toPos, const AnimationCurve& shootCurve, int damage,
                  int level, AttackerType type) {
    Node& node = GetNode();
    IsBusy = true;
    attackerType = type;
    node.SetActive(true);
    StopTweens(node);
    node.SetLocalScale(glm::vec3(1.0f));
    ChangeSpearLevel(level);
    if (spearCollider) spearCollider->SetEnabled(true);
    currencyShootCurve = &shootCurve;
    moveFrom = fromPos;
    moveTo = toPos;
    currencyDamage = damage;
    StopRoutine(flight_);
    flight_ = StartRoutine(Flight());
}

void Spear::ChangeSpearLevel(int level) {
    for (Node* model : spearLevels)
        model->SetActive(false);
    if (spearLevels.empty()) return;
    // Out-of-range levels show the nearest model: with four models, level 6 shows index 3 and
    // level -1 shows index 0.
    spearLevels[std::clamp(level, 0, static_cast<int>(spearLevels.size()) - 1)]->SetActive(true);
}

Routine Spear::Flight() {
    float elapsed = 0.0f;
    // The floor of 1e-4 keeps the division below valid when the throw starts on top of its target.
    const float startDistance = std::max(glm::distance(GetNode().Position(), moveTo->Position()), 1e-4f);
    while (true) {
        co_await EndOfFrame();
        Node& node = GetNode();
        const glm::vec3 target = moveTo->Position();
        const glm::vec3 at = node.Position();
        if (glm::distance(at, target) <= kLandingDistance) {
            ParticleControllerEvents::PlayParticleAction.Raise(at, ParticleType::SpearHitGround);
            // The handle is cleared first because StartDisolveSpear may call Reserve, which would
            // otherwise stop the very routine that is running.
            flight_ = {};
            StartDisolveSpear();
            co_return;
        }
        elapsed += Time::deltaTime * kApproachRate;
        // Only horizontal distance counts, so the curve is read from 1 at the far end down to 0 at
        // the target: with a start distance of 10 and 4 left, t is 0.4. The curve's height at 0
        // must be within kLandingDistance, or the spear hovers above the target without landing.
        const float left = glm::distance(target, glm::vec3(at.x, target.y, at.z));
        const float t = std::clamp(left / startDistance, 0.0f, 1.0f);
        const glm::vec3 aim = target + glm::vec3(0.0f, currencyShootCurve->Evaluate(t), 0.0f);
        node.LookAt(target + glm::vec3(0.0f, currencyShootCurve->Evaluate(t + 0.001f), 0.0f));
        // The share of the gap covered per frame grows with flight time: 0.3 after half a second,
        // and all of it from about 1.67 s on.
        node.SetPosition(at + (aim - at) * std::clamp(elapsed, 0.0f, 1.0f));
    }
}

void Spear::OnTriggerEnter(Collider& other) {
    if (Used || !IsBusy) return;
    if (IEnemy* enemy = LivingEnemyOf(other)) StickInto(*enemy);
}

void Spear::StickInto(IEnemy& enemy) {
    // A throw of type None still sticks and vanishes but deals no damage.
    if (attackerType != AttackerType::None) {
        if (owner) {
            owner->DealDamage(enemy, currencyDamage, attackerType);
        } else {
            enemy.GetDamage(currencyDamage, attackerType);
        }
    }
    if (Node* body = enemy.EnemyNode())
        ParticleControllerEvents::PlayParticleAction.Raise(body->Position(), ParticleType::SpiderDamaged);
    // Parenting precedes the vanish so that StartDisolveSpear sees the monster's state: if the
    // damage got it deactivated, the spear is reserved at once.
    if (Node* bone = NearestBone(enemy)) GetNode().SetParent(bone, true);
    Used = true;
    StopRoutine(flight_);
    StartDisolveSpear();
}

Node* Spear::NearestBone(const IEnemy& enemy) const {
    const glm::vec3 at = GetNode().Position();
    Node* nearest = nullptr;
    float best = 0.0f;
    for (Node* bone : enemy.Bones()) {
        const float d = glm::distance(at, bone->Position());
        if (!nearest || d < best) {
            nearest = bone;
            best = d;
        }
    }
    return nearest;
}

void Spear::StartDisolveSpear() {
    StopRoutine(vanish_);
    if (!GetNode().ActiveInHierarchy()) {
        Reserve();
        return;
    }
    if (spearCollider) spearCollider->SetEnabled(false);
    Used = true;
    vanish_ = StartRoutine(Vanish());
}

Routine Spear::Vanish() {
    co_await RealSeconds(kVanishSeconds);
    vanish_ = {};
    Reserve();
}

void Spear::Reserve() {
    Node& node = GetNode();
    IsBusy = false;
    Used = false;
    StopRoutine(flight_);
    StopRoutine(vanish_);
    StopTweens(node);
    node.SetActive(false);
    node.SetLocalScale(glm::vec3(0.0f));
    // A spear that stuck is still a child of a bone and must leave it, or it would stay with that
    // monster.
    if (spearContainer && node.Parent() != spearContainer) node.SetParent(spearContainer, false);
}

bool Spear::Stranded() const {
    return IsBusy && !IsRoutineRunning(flight_) && !IsRoutineRunning(vanish_);
}

// Shoot activates the node before starting the flight, so a fresh throw can look stranded here;
// Used is still false then, which keeps it from vanishing.
void Spear::OnEnable() {
    // Back in view inside a monster taken out of its pool: vanish as it would have.
    if (Stranded() && Used) StartDisolveSpear();
}

}  // namespace eh
