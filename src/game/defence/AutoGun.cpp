/*
 * Moves the gun body each frame and filters what the gun may shoot at. LateUpdate passes the frame
 * time to TurnGun, which aims while there is a target with a node and otherwise sweeps. The sweep
 * keeps its own angles, so they are read back from the body once when aiming ends.
 */
#include "game/defence/AutoGun.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/contracts/IEnemy.h"

namespace eh {

namespace {

// The turn about the vertical axis of a local rotation, in degrees.
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Forward along +Z gives 0 and along +X gives 90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

bool AutoGun::Working() const {
    return !towerLevel || towerLevel() > 0;
}

bool AutoGun::CanShootToTarget(IEnemy* enemy, float distance) {
    // A gun whose tower is not built is hidden, so it holds its fire too.
    if (!enemy->TurrelTarget() || !Working()) return false;
    return Attacker::CanShootToTarget(enemy, distance);
}

void AutoGun::Start() {
    Attacker::Start();
    if (gunBody) sweepAngles_ = gunBody->LocalEulerAngles();
}

void AutoGun::LateUpdate() {
    if (!Working()) return;
    TurnGun(Time::deltaTime);
}

void AutoGun::TurnGun(float dt) {
    if (!gunBody) return;
    const IEnemy* target = EnemyTarget();
    if (target && target->EnemyNode()) {
        AimAtTarget(dt);
        aiming_ = true;
        return;
    }
    if (aiming_) {
        // The sweep goes on from wherever the aim left the gun, counted the way the sweep's ends are.
        const float middle = 0.5f * (rotationLeft.y + rotationRight.y);
        float yaw = YawOf(gunBody->LocalRotation());
        // Whole turns bring the yaw within 180 degrees of the sweep's middle: for ends 100 and
        // 260, a yaw of -170 becomes 190, so the gun doesn't swing the long way round.
        yaw += 360.0f * std::round((middle - yaw) / 360.0f);
        sweepAngles_ = {0.0f, yaw, 0.0f};
        aiming_ = false;
    }
    Sweep(dt);
}

void AutoGun::AimAtTarget(float dt) {
    Node* follower = gunBodyFollower ? gunBodyFollower : gunBody;
    glm::vec3 aim = EnemyTarget()->EnemyNode()->Position();
    // Level with the follower, the aim turns the gun without tilting it; a target straight above
    // or below then leaves no direction to look in.
    aim.y = follower->Position().y;
    if (glm::distance(aim, follower->Position()) < 1e-4f) return;
    follower->LookAt(aim);
    if (follower == gunBody) return;
    const float t = std::clamp(kAimSpeed * dt, 0.0f, 1.0f);
    // Blending local rotations works because both nodes hang from the same parent. At 0.02 s a
    // frame the body covers 0.2 of the remaining turn.
    gunBody->SetLocalRotation(glm::slerp(gunBody->LocalRotation(), follower->LocalRotation(), t));
}

void AutoGun::Sweep(float dt) {
    const glm::vec3 end = InLeft ? rotationRight : rotationLeft;
    // The step is a share of what is left, so the sweep slows near its end and turns back within 1
    // degree of it.
    sweepAngles_ += (end - sweepAngles_) * std::clamp(dt, 0.0f, 1.0f);
    gunBody->SetLocalEulerAngles(sweepAngles_);
    if (std::abs(sweepAngles_.y - end.y) < 1.0f) InLeft = !InLeft;
}

void AutoGun::Shoot(Node* toPos, int level) {
    Attacker::Shoot(toPos, level);
    if (!toPos || !gunArrow) return;
    arrowTween_.Kill();
    gunArrow->SetLocalScale(glm::vec3(0.0f));
    Node* arrow = gunArrow;
    // Scaling from 0 to 0 is just a wait before the arrow grows back.
    arrowTween_ = Tweens::Scale(arrow, 0.0f, kArrowGone).OnComplete([arrow] {
        Tweens::Scale(arrow, 1.0f, kArrowBack);
    });
}

void AutoGun::OnDestroy() {
    if (Tweens::Instance()) arrowTween_.Kill();
}

}  // namespace eh
