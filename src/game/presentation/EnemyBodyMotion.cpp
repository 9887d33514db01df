/*
 * Animates a monster's body in code, on top of the pose it was built with. Every LateUpdate reads
 * the animator's counters and walk speed, advances the clocks for stride, sway, lunge and death,
 * then writes the pose from them. Offsets are applied to the captured rest pose and not to last
 * frame's result, so errors never build up. Collect must therefore run before the first Pose.
 */
#include "game/presentation/EnemyBodyMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/hero/AnimationController.h"

namespace eh {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kBreathHz = 0.35f;
constexpr float kHoverHz = 0.45f;
constexpr float kWalkEaseRate = 6.0f;      // how fast the gait follows the walk speed, per second
constexpr float kDeadLegDegrees = 35.0f;   // legs stick out stiffly from a toppled body
constexpr float kLungeStrikeShare = 0.3f;  // the dart forward takes this share of a bite

glm::quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}
glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Smoothstep: starts and ends with zero speed, so 0.25 gives about 0.16 and 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void EnemyBodyMotion::Start() {
    Collect();
    FindController();
}

// A null node gives an empty Posed, which the posing code skips by checking node.
EnemyBodyMotion::Posed EnemyBodyMotion::Capture(Node* node, float phase) const {
    Posed posed;
    posed.node = node;
    posed.phase = phase;
    if (node) {
        posed.position = node->LocalPosition();
        posed.rotation = node->LocalRotation();
        posed.scale = node->LocalScale();
    }
    return posed;
}

// The rest pose is the body as built: every offset is applied on top of it.
void EnemyBodyMotion::Collect() {
    // Runs once only: a second capture would take an already animated pose for the rest pose.
    if (collected_) return;
    collected_ = true;
    Node& root = GetNode();
    body_ = Capture(root.Find(gait.body));
    if (!gait.head.empty()) head_ = Capture(root.Find(gait.head));
    if (!gait.jaw.empty()) jaw_ = Capture(root.Find(gait.jaw));
    for (const EnemyGait::Limb& leg : gait.legs)
        if (Node* node = root.Find(leg.node)) legs_.push_back(Capture(node, leg.phase));
    for (const EnemyGait::Limb& part : gait.sway)
        if (Node* node = root.Find(part.node)) sway_.push_back(Capture(node, part.phase));
    std::vector<Primitive*> primitives;
    root.GetComponentsInChildren<Primitive>(primitives, true);
    for (Primitive* primitive : primitives)
        if (primitive->GetNode().name == "Eye")
            eyes_.push_back(Eye{primitive, primitive->emissive, primitive->emission});
}

// Tried again each frame until a controller turns up among the ancestors.
bool EnemyBodyMotion::FindController() {
    if (animationController) return true;
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* controller = node->GetComponent<AnimationController>()) {
            // Counted from nothing: a monster that died before its body first looked lies dead.
            animationController = controller;
            return true;
        }
    return false;
}

// restTime_ is left running, so breathing and hovering do not jump on a reset.
void EnemyBodyMotion::ToRest() {
    dead_ = false;
    walk_ = stride_ = swayPhase_ = 0.0f;
    lungeTime_ = -1.0f;
    deathTime_ = 0.0f;
    LightEyes(true);
}

// Death rebinds the animator and then sets "Death": a death seen together with a single rebind is a
// death; a further rebind (a release in the same frame) means the monster is back.
void EnemyBodyMotion::ReadAnimator() {
    static const int attackKey = Animator::StringToHash("Attack");
    const Animator& animator = animationController->animator;
    const int rebinds = animator.RebindCount();
    const int deaths = animator.TriggerCount(animationController->DeathKey);
    const int attacks = animator.TriggerCount(attackKey);
    if (deaths != seenDeaths_) {
        // With 3 rebinds seen before and a new death, a count of 4 means dead, while 5 means the
        // monster has already been released again.
        const bool releasedSince = rebinds - seenRebinds_ > 1;
        ToRest();
        dead_ = !releasedSince;
        if (dead_) LightEyes(false);
    } else if (rebinds != seenRebinds_) {
        ToRest();
    }
    // Comes after the resets above, which would clear the lunge. A new attack restarts a lunge in
    // progress.
    if (attacks != seenAttacks_ && !dead_) lungeTime_ = 0.0f;
    seenRebinds_ = rebinds;
    seenDeaths_ = deaths;
    seenAttacks_ = attacks;
}

// Without a controller the walk speed is 0, and the body still breathes and sways.
void EnemyBodyMotion::LateUpdate() {
    Collect();
    float walk = 0.0f;
    if (FindController()) {
        ReadAnimator();
        walk = std::clamp(animationController->animator.GetFloat(animationController->MoveBlendVerticalKey),
                          0.0f, 1.0f);
    }
    Advance(Time::deltaTime, dead_ ? 0.0f : walk);
    Pose();
}

void EnemyBodyMotion::Advance(float dt, float walk) {
    // At 60 frames a second this closes a tenth of the gap each frame. The cap at 1 stops a long
    // frame from overshooting.
    walk_ += (walk - walk_) * std::min(1.0f, dt * kWalkEaseRate);
    restTime_ += dt;
    if (dead_) {
        deathTime_ += dt;
        return;
    }
    // Phases wrap at 1, which keeps them small and precise however long the monster lives.
    stride_ = std::fmod(stride_ + dt * gait.strideHz * walk_, 1.0f);
    // With swayHz 0.8 this gives 0.4 cycles a second when standing and 1.2 at full walk.
    swayPhase_ = std::fmod(swayPhase_ + dt * gait.swayHz * (0.5f + walk_), 1.0f);
    if (lungeTime_ >= 0.0f) {
        lungeTime_ += dt;
        // A negative time means that no lunge is running.
        if (lungeTime_ >= gait.lungeSeconds) lungeTime_ = -1.0f;
    }
}

// 0 at rest, 1 at the bite's furthest reach: a quick dart, then a slower draw back.
float EnemyBodyMotion::LungeAmount() const {
    if (lungeTime_ < 0.0f || gait.lungeSeconds <= 0.0f) return 0.0f;
    const float u = lungeTime_ / gait.lungeSeconds;
    // For a lunge of 0.45 seconds the dart takes 0.135 and the draw back the remaining 0.315.
    if (u < kLungeStrikeShare) return Smooth(u / kLungeStrikeShare);
    return 1.0f - Smooth((u - kLungeStrikeShare) / (1.0f - kLungeStrikeShare));
}

float EnemyBodyMotion::DeathAmount() const {
    if (!dead_) return 0.0f;
    // A zero duration topples the body at once and avoids dividing by zero.
    return gait.deathSeconds > 0.0f ? Smooth(deathTime_ / gait.deathSeconds) : 1.0f;
}

void EnemyBodyMotion::Pose() {
    const float lunge = LungeAmount();
    const float death = DeathAmount();
    PoseBody(lunge, death);
    if (head_.node) head_.node->SetLocalRotation(head_.rotation * AboutX(gait.headNod * lunge));
    if (jaw_.node) jaw_.node->SetLocalRotation(jaw_.rotation * AboutX(gait.jawOpen * lunge));
    for (const Posed& leg : legs_) {
        const float swing = std::sin(kTau * (stride_ + leg.phase)) * gait.legSwing * walk_;
        // Legs in the first half of the stride stiffen one way and the rest the other. The swing
        // fades out as the stiffness fades in, so a dying leg does not snap.
        const float stiff = (leg.phase < 0.5f ? kDeadLegDegrees : -kDeadLegDegrees) * death;
        leg.node->SetLocalRotation(leg.rotation * AboutX(swing * (1.0f - death) + stiff));
    }
    // Tails sway at 35% of their angle when standing, at full angle when walking, and stop in
    // death.
    const float swayScale = (0.35f + 0.65f * walk_) * (1.0f - death);
    for (const Posed& part : sway_) {
        const float yaw = std::sin(kTau * (swayPhase_ + part.phase)) * gait.swayDegrees * swayScale;
        part.node->SetLocalRotation(part.rotation * AboutY(yaw));
    }
}

void EnemyBodyMotion::PoseBody(float lunge, float death) {
    if (!body_.node) return;
    const float alive = 1.0f - death;
    // Doubling the stride angle gives two rises a stride: the bob is 0 at stride 0 and 0.5, and
    // highest at 0.25 and 0.75.
    const float bob = gait.bob * walk_ * (0.5f - 0.5f * std::cos(2.0f * kTau * stride_));
    const float hover = gait.hover * std::sin(kTau * kHoverHz * restTime_);
    const float swell = gait.breath * std::sin(kTau * kBreathHz * restTime_) * alive;
    // Bob and hover fade as deathLift takes over, so a floating body settles at its death height.
    glm::vec3 offset(0.0f, (bob + hover) * alive + gait.deathLift * death, gait.lunge * lunge);
    body_.node->SetLocalPosition(body_.position + offset);
    body_.node->SetLocalRotation(body_.rotation * AboutZ(gait.deathRoll * death) *
                                 AboutX(gait.lungeTilt * lunge));
    // Height swells only 0.6 as much as width: a breath of 0.03 peaks at 1.03 across and 1.018 in
    // height.
    body_.node->SetLocalScale(body_.scale * glm::vec3(1.0f + swell, 1.0f + swell * 0.6f, 1.0f + swell));
}

// Relighting uses the values saved by Collect, so each eye gets back its own glow.
void EnemyBodyMotion::LightEyes(bool lit) {
    for (Eye& eye : eyes_) {
        eye.primitive->emissive = lit ? eye.emissive : glm::vec3(0.0f);
        eye.primitive->emission = lit ? eye.emission : 0.0f;
    }
}

}  // namespace eh
