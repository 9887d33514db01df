/*
 * Virtual cameras each work out a damped follow pose, an aim and a shake offset in their late
 * update. They register in a shared list when enabled, and the newest serial number decides which
 * is live. The brain polls that choice in its own late update, starts a blend or a cut when it
 * changes, and writes the resulting pose and field of view to the real camera.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"

namespace eh {

namespace {

// Smooth value noise in [-1, 1]: a sum of two sines per channel with unrelated rates, cheap and
// without visible repetition over a shake.
float Wobble(double t, float seed) {
    // The weights 0.6 and 0.4 add up to 1, which bounds the result; the seed shifts the phases so
    // that channels differ at the same moment.
    return static_cast<float>(0.6 * std::sin(t * 6.2831853 * 1.0 + seed * 12.9898) +
                              0.4 * std::sin(t * 6.2831853 * 2.37 + seed * 78.233));
}

}  // namespace

void VirtualCamera::OnEnable() {
    enabled_.push_back(this);
    liveSince_ = ++serial_;
    // Makes the next update jump to the target instead of gliding from the pose held before it was
    // disabled.
    placed_ = false;
}

void VirtualCamera::OnDisable() {
    std::erase(enabled_, this);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : enabled_)
        if (!best || c->liveSince_ > best->liveSince_) best = c;
    // When the live camera is disabled, the most recently enabled of the rest takes over; null if
    // none is left.
    return best;
}

void VirtualCamera::Snap() {
    UpdatePose(0.0f, true);
}

void VirtualCamera::LateUpdate() {
    UpdatePose(Time::deltaTime, !placed_);
    UpdateNoise(Time::unscaledDeltaTime);
}

void VirtualCamera::UpdatePose(float dt, bool snap) {
    glm::vec3 wanted = follow ? follow->Position() + followOffset : GetNode().Position();
    if (snap || followDamping <= 0.0f) {
        position_ = wanted;
    } else {
        // The exponential makes smoothing independent of frame rate: with dt equal to
        // followDamping, k = 1 - exp(-3), about 0.95.
        const float k = 1.0f - std::exp(-dt / (followDamping / 3.0f));  // ~95% in followDamping
        position_ += (wanted - position_) * k;
    }
    placed_ = true;
    // Aim from the damped position, so this must come after the move; the target stays centred
    // even while the camera lags.
    if (lookAt) {
        rotation_ = LookRotation(lookAt->Position() - position_);
    } else if (follow) {
        rotation_ = LookRotation(follow->Position() - position_);
    } else {
        rotation_ = GetNode().Rotation();
    }
}

void VirtualCamera::UpdateNoise(float dt) {
    if (!noiseProfile || amplitudeGain <= 0.0f) {
        // Clear the offsets, or the last wobble would stay in the pose after the shake ends.
        noiseOffset_ = glm::vec3(0.0f);
        noiseRotation_ = glm::quat(1, 0, 0, 0);
        return;
    }
    // Accumulating phase lets the frequency change without a jump. At zero frequency gain the
    // phase stands still and the offset is constant.
    noiseTime_ += dt * noiseProfile->frequency * std::max(frequencyGain, 0.0f);
    const glm::vec3 p = noiseProfile->positionAmplitude * amplitudeGain;
    const glm::vec3 r = noiseProfile->rotationAmplitude * amplitudeGain;
    noiseOffset_ = {p.x * Wobble(noiseTime_, 1), p.y * Wobble(noiseTime_, 2), p.z * Wobble(noiseTime_, 3)};
    noiseRotation_ =
        EulerToQuat({r.x * Wobble(noiseTime_, 4), r.y * Wobble(noiseTime_, 5), r.z * Wobble(noiseTime_, 6)});
}

void CameraBrain::LateUpdate() {
    VirtualCamera* wanted = VirtualCamera::Live();
    Node& node = GetNode();
    Camera* camera = node.GetComponent<Camera>();
    if (wanted != live_) {
        // Start from the node's current pose, so a change in the middle of a blend continues from
        // what is on screen.
        fromPosition_ = node.Position();
        fromRotation_ = node.Rotation();
        fromFov_ = camera ? camera->fieldOfView : 60.0f;
        const bool first = live_ == nullptr;
        live_ = wanted;
        blendTotal_ = first ? 0.0f : defaultBlend;
        blendLeft_ = blendTotal_;
        if (live_) live_->Snap();
    }
    if (!live_) return;
    glm::vec3 position = live_->PosePosition();
    glm::quat rotation = live_->PoseRotation();
    float fov = live_->fieldOfView;
    if (blendLeft_ > 0.0f) {
        blendLeft_ = std::max(0.0f, blendLeft_ - Time::unscaledDeltaTime);
        // blendLeft_ was above zero, so blendTotal_ is too. A quarter of the way through, t = 0.25
        // eases to s = 0.156.
        const float t = 1.0f - blendLeft_ / blendTotal_;
        const float s = t * t * (3.0f - 2.0f * t);  // ease in and out
        position = glm::mix(fromPosition_, position, s);
        rotation = glm::slerp(fromRotation_, rotation, s);
        fov = fromFov_ + (fov - fromFov_) * s;
    }
    node.SetPosition(position);
    node.SetRotation(rotation);
    if (camera) camera->fieldOfView = fov;
}

}  // namespace eh
