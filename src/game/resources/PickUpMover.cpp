/*
 * Flies a node to a target in two stages. Config picks a landing point and starts the Flight
 * routine, which moves along an arc, waits and then sets target; from that moment LateUpdate homes
 * in on it. Reserve ends either stage, runs the arrival callback and hides the node.
 * pendingTarget_ holds the destination during the first stage, because a non-null target would let
 * LateUpdate move the node as well.
 */
#include "game/resources/PickUpMover.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace eh {

namespace {

glm::vec2 InsideUnitCircle() {
    while (true) {
        const glm::vec2 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // Points of the square outside the circle are drawn again, which keeps the spread even:
        // (0.9, 0.9) gives 1.62 and is rejected.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 InsideUnitSphere() {
    while (true) {
        const glm::vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Landing exactly on the goal when it is within one step prevents overshoot; the tiny-length
    // test avoids dividing by zero.
    return len <= maxStep || len < 1e-7f ? to : from + d / len * maxStep;
}

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void PickUpMover::Config(Node* targetNode, std::function<void()> onArrive, bool shrinkAtEnd, bool withJump,
                         bool directionMove, float delayToMove) {
    IsBusy = true;
    GetNode().SetActive(true);
    const glm::vec3 here = GetNode().Position();
    // With no target the goal is the current position, and Flight ends in Reserve instead of
    // homing.
    const glm::vec3 goal = targetNode ? targetNode->Position() : here;
    if (directionMove) {
        const glm::vec3 aim = goal + InsideUnitSphere() * 2.0f - here;
        // Normalising a zero vector would give NaN, so an aim that cancels out becomes no offset
        // at all.
        pointToJump =
            glm::dot(aim, aim) > 1e-12f ? glm::normalize(aim) * glm::distance(here, goal) : glm::vec3(0.0f);
    } else {
        const glm::vec2 c = InsideUnitCircle();
        pointToJump = glm::vec3(2.0f * c.x, 2.0f * c.y, 0.0f);
    }
    // A flight still under way is cut short here, and its callback is replaced below without being
    // called.
    StopRoutine(flight_);
    toPos = withJump ? here + glm::vec3(pointToJump.x, 0.0f, pointToJump.y) : goal;
    callback = std::move(onArrive);
    scaleEnd = shrinkAtEnd;
    pendingTarget_ = targetNode;
    flight_ = StartRoutine(Flight(delayToMove));
}

void PickUpMover::StartTweens() {
    if (!Tweens::Instance()) {
        GetNode().SetLocalScale(glm::vec3(resourceScale));
        return;
    }
    // Also ends the endless shake started in Flight, which is how the second call stops it before
    // homing.
    Tweens::Kill(&GetNode());
    Tweens::Scale(&GetNode(), resourceScale, 0.1f);
}

Routine PickUpMover::Flight(float delayToMove) {
    resourceScale = 1.2f;
    StartTweens();
    target = nullptr;
    startDistanceToTarget = currencyDistance = glm::distance(GetNode().Position(), toPos);
    if (Tweens::Instance())
        Tweens::ShakeRotation(&GetNode(), 2.0f, 120.0f, 5, 90.0f, true).SetLoops(-1, LoopType::Incremental);
    hopping_ = true;
    while (currencyDistance > moveDistance) {
        co_await NextFrame();
        const float f = startDistanceToTarget > 1e-6f
                            ? std::clamp(currencyDistance / startDistanceToTarget, 0.0f, 1.0f)
                            : 0.0f;
        // f falls from 1 at the start to 0 at landing. With no curve, the parabola peaks halfway:
        // f = 0.5 gives a lift of 1, times the default yMultiplier of 4 makes 4 units; f = 0.25
        // gives 3.
        const float lift = resourceMoveCurve.Empty() ? 4.0f * f * (1.0f - f) : resourceMoveCurve.Evaluate(f);
        toPosition = toPos + glm::vec3(0.0f, lift * yMultiplier, 0.0f);
        GetNode().SetPosition(
            MoveTowards(GetNode().Position(), toPosition, moveSpeedMover * Time::deltaTime));
        // Height is left out, so the arc does not delay the landing test.
        currencyDistance = HorizontalDistance(GetNode().Position(), toPosition);
    }
    hopping_ = false;
    if (delayToMove > 0.0f) co_await Seconds(delayToMove);
    StartTweens();
    // Hands control to LateUpdate, which ignores the node until this is set.
    target = pendingTarget_;
    if (!target) Reserve();
}

void PickUpMover::LateUpdate() {
    if (!target) return;
    const glm::vec3 goal = target->Position();
    GetNode().SetPosition(MoveTowards(GetNode().Position(), goal, moveSpeed * Time::deltaTime));
    if (glm::distance(GetNode().Position(), goal) < moveDistance) Reserve();
}

void PickUpMover::Reserve() {
    target = nullptr;
    pendingTarget_ = nullptr;
    StopRoutine(flight_);
    // The callback is taken out before it runs, so one that calls Config again can store a new
    // callback without it being wiped here.
    auto done = std::move(callback);
    callback = nullptr;
    Node* node = &GetNode();
    if (Tweens::Instance()) Tweens::Kill(node);
    if (scaleEnd && Tweens::Instance()) {
        // IsBusy stays true for the 0.2 s of shrinking, although the arrival callback has already
        // run by then.
        Tweens::Scale(node, 0.0f, 0.2f).SetEase(Ease::Flash).OnComplete([this, node] {
            node->SetActive(false);
            IsBusy = false;
        });
    } else {
        node->SetActive(false);
        IsBusy = false;
    }
    if (done) done();
}

}  // namespace eh
