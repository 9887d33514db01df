/*
 * Switches between virtual cameras by enabling one and disabling the others, with the blend time
 * set on the main camera's brain. While enabled, the component listens to static events and passes
 * each to the method of the same purpose. Camera switches, offset changes and shakes all work on
 * current_, the live camera. A shake overwrites that camera's noise for a while, then the defaults
 * recorded in Awake are put back. The camera list must be filled before Awake runs.
 */
#include "game/presentation/CineCameraController.h"

#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/DependencyContainer.h"

namespace eh {

void CineCameraController::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->CameraController = this;
    CurrencyCamera = Camera::Main(GetScene());
    // The brain is looked for on the main camera's own node; without a main camera or a brain,
    // switches still work but set no blend time.
    brain_ = CurrencyCamera ? CurrencyCamera->GetNode().GetComponent<CameraBrain>() : nullptr;
    ChangeCamera(CameraType::Lobby, 0.0f, nullptr);
    // ChangeCamera reset the noise to the still empty defaults, so between shakes nothing shakes.
    defaultNoiseSetting = current_ ? current_->noiseProfile : nullptr;
    // With no Lobby camera current_ is still null here, and the defaults stay at no profile and
    // zero gains.
    defaultAmplitudeGain = current_ ? current_->amplitudeGain : 0.0f;
    defaultFrequencyGain = current_ ? current_->frequencyGain : 0.0f;
}

// Each handler is added under this as its key, the same key OnDisable uses to remove it.
void CineCameraController::OnEnable() {
    ChangeCameraAction.Add(this, [this](CameraType t, float blend, std::function<void()> cb) {
        ChangeCamera(t, blend, std::move(cb));
    });
    ChangeCameraTargetAction.Add(
        this, [this](CameraType t, Node* n, FollowType f) { ChangeCameraTarget(t, n, f); });
    ChangeCameraPositionAction.Add(this, [this](CameraType t, glm::vec3 p) { ChangeCameraPosition(t, p); });
    ChangeCameraOffsetAction.Add(this, [this](glm::vec3 o) { ChangeCameraOffset(o); });
    PlayShakeAction.Add(this, [this](eh::ShakeType t, float d) { PlayShake(t, d); });
}

void CineCameraController::OnDisable() {
    ChangeCameraAction.Remove(this);
    ChangeCameraTargetAction.Remove(this);
    ChangeCameraPositionAction.Remove(this);
    ChangeCameraOffsetAction.Remove(this);
    PlayShakeAction.Remove(this);
}

// The first entry with this type and a camera wins, so later duplicates are ignored.
VirtualCamera* CineCameraController::Find(CameraType type) const {
    for (const CameraSetting& s : cameraSettings)
        if (s.cameraType == type && s.virtualCamera) return s.virtualCamera;
    Log::Error("Camera not find.");
    return nullptr;
}

void CineCameraController::ResetNoise() {
    if (!current_) return;
    current_->noiseProfile = defaultNoiseSetting;
    current_->amplitudeGain = defaultAmplitudeGain;
    current_->frequencyGain = defaultFrequencyGain;
}

// Returns false, without running the callback, when no camera has this type.
bool CineCameraController::ChangeCamera(CameraType type, float blend, std::function<void()> callback) {
    if (brain_) brain_->defaultBlend = blend;
    for (const CameraSetting& s : cameraSettings)
        if (s.virtualCamera) s.virtualCamera->SetEnabled(false);
    VirtualCamera* camera = Find(type);
    if (!camera) return false;
    camera->SetEnabled(true);
    current_ = camera;
    ResetNoise();
    // The callback waits for a tween as long as the blend, so it runs once the blend is done.
    Tweens::Kill(&GetNode());
    if (Tweens::Instance()) {
        auto tween = Tweens::LocalMoveY(&GetNode(), 0.0f, blend).SetUpdate(true);
        if (callback) tween.OnComplete([callback] { callback(); });
    } else if (callback) {
        // Without a tween system there is nothing to wait on, so the callback runs at once.
        callback();
    }
    return true;
}

// LookAt clears follow and Follow clears lookAt, while any other follow type points both at the
// target. A null target therefore clears both.
bool CineCameraController::ChangeCameraTarget(CameraType type, Node* target, FollowType followType) {
    VirtualCamera* camera = Find(type);
    if (!camera) return false;
    camera->follow = followType == FollowType::LookAt ? nullptr : target;
    camera->lookAt = followType == FollowType::Follow ? nullptr : target;
    return true;
}

bool CineCameraController::ChangeCameraPosition(CameraType type, const glm::vec3& position) {
    VirtualCamera* camera = Find(type);
    if (!camera) return false;
    camera->GetNode().SetPosition(position);
    return true;
}

// Eases the live camera's offset over one second, or sets it at once when there is no tween
// system.
void CineCameraController::ChangeCameraOffset(const glm::vec3& offset) {
    if (!current_ || !Tweens::Instance()) {
        if (current_) current_->followOffset = offset;
        return;
    }
    // The tween keeps the camera it started with, so a camera switch midway does not send the rest
    // of the change to the new one.
    VirtualCamera* camera = current_;
    // The address of offsetValue_ identifies the tween. Killing the old one and starting from the
    // camera's present offset lets a new request take over midway without a jump.
    Tweens::Kill(&offsetValue_);
    offsetValue_ = camera->followOffset;
    Tweens::To(offsetValue_, offset, 1.0f).SetTarget(&offsetValue_).OnUpdate([this, camera] {
        camera->followOffset = offsetValue_;
    });
}

// Uses the first setting of this type; with none, a running shake is left alone.
void CineCameraController::PlayShake(eh::ShakeType type, float duration) {
    for (const ShakeSetting& s : shakeProfile) {
        if (s.ShakeType != type) continue;
        StopAllRoutines();  // a running shake ends without restoring; this one takes over
        StartRoutine(ShakeRoutine(s, duration));
        return;
    }
}

// The setting is taken by value because the routine outlives the call that started it.
Routine CineCameraController::ShakeRoutine(ShakeSetting setting, float duration) {
    if (current_) {
        current_->noiseProfile = setting.NoiseSettings;
        current_->amplitudeGain = setting.AmplitudeGain;
        current_->frequencyGain = setting.FrequencyGain;
    }
    co_await RealSeconds(duration);
    ResetNoise();
}

}  // namespace eh
