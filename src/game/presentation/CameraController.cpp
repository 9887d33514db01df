/*
 * Moves the camera in response to static-style actions that other code raises. It either follows a
 * target, easing towards it in LateUpdate, or goes to a fixed pose by jump or tween; the two pose
 * methods clear target_ so that following does not pull against them. Orthographic size has a
 * tween of its own, run through orthoSize_. Subscriptions last from OnEnable to OnDisable.
 */
#include "game/presentation/CameraController.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

namespace eh {

void CameraController::OnEnable() {
    SetTargetAction.Add(this, [this](Node* t) { SetTarget(t); });
    SetTweenCameraPositionAction.Add(this, [this](glm::vec3 p, glm::vec3 e, std::function<void()> cb) {
        SetTweenCameraPosition(p, e, std::move(cb));
    });
    SetCameraPositionAction.Add(this, [this](glm::vec3 p, glm::vec3 e) { SetCameraPosition(p, e); });
    SetOrthographicAction.Add(this, [this](bool o) { SetOrthographic(o); });
    SetOrthographicSizeAction.Add(
        this, [this](float s, std::function<void()> cb) { SetOrthographicSize(s, std::move(cb)); });
}

void CameraController::OnDisable() {
    SetTargetAction.Remove(this);
    SetTweenCameraPositionAction.Remove(this);
    SetCameraPositionAction.Remove(this);
    SetOrthographicAction.Remove(this);
    SetOrthographicSizeAction.Remove(this);
}

void CameraController::Start() {
    // Wider screens than the reference keep the same view; taller ones see more.
    if (!camera || Screen::width <= 0 || Screen::height <= 0) return;
    const float aspect = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
    // Aspect is height over width: against a reference of 1.6, a screen of 2.0 multiplies the
    // field of view by 1.25. The value is scaled in place, so a second run would scale it again.
    camera->fieldOfView *= aspect / referenceAspect;
}

void CameraController::LateUpdate() {
    if (!target_) return;
    Node& node = Moved();
    // The step is a share of the remaining gap: speed 5 at 0.02 s covers a tenth. The clamp keeps
    // a long frame from overshooting the target.
    const float t = std::clamp(followSpeed * Time::deltaTime, 0.0f, 1.0f);
    node.SetPosition(glm::mix(node.Position(), target_->Position(), t));
    node.SetRotation(glm::slerp(node.Rotation(), target_->Rotation(),
                                std::clamp(rotationSpeed * Time::deltaTime, 0.0f, 1.0f)));
}

// The camera's node is moved when a camera is set, otherwise this component's own node.
Node& CameraController::Moved() {
    Component* driven = camera;
    return driven ? driven->GetNode() : GetNode();
}

void CameraController::CompleteMove() {
    Tweens::Complete(&Moved());
}

void CameraController::SetCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles) {
    target_ = nullptr;
    CompleteMove();
    Moved().SetPosition(position);
    Moved().SetEulerAngles(eulerAngles);
}

void CameraController::SetTweenCameraPosition(const glm::vec3& position, const glm::vec3& eulerAngles,
                                              std::function<void()> callback) {
    target_ = nullptr;
    CompleteMove();
    Node* node = &Moved();
    // Without a tween system the camera jumps and the callback runs at once, so a caller waiting
    // for it still goes on.
    if (!Tweens::Instance()) {
        SetCameraPosition(position, eulerAngles);
        if (callback) callback();
        return;
    }
    auto sequence = Tweens::Sequence();
    sequence.Append(Tweens::Move(node, position, moveDuration));
    sequence.Join(Tweens::Rotate(node, eulerAngles, rotateDuration));
    // The sequence is tied to the node because CompleteMove looks up running moves by that node.
    sequence.SetTarget(node);
    if (callback) sequence.OnComplete([callback] { callback(); });
}

void CameraController::SetOrthographic(bool orthographic) {
    if (camera) camera->orthographic = orthographic;
}

void CameraController::SetOrthographicSize(float size, std::function<void()> callback) {
    // Without a camera the callback is not called either.
    if (!camera) return;
    Camera* cam = camera;
    // The old size tween is dropped before orthoSize_ is reloaded from the camera, so the new one
    // starts at the size now shown.
    Tweens::Kill(&orthoSize_);
    orthoSize_ = cam->orthographicSize;
    if (!Tweens::Instance()) {
        cam->orthographicSize = size;
        if (callback) callback();
        return;
    }
    auto tween =
        Tweens::To(orthoSize_, size, 0.5f).OnUpdate([this, cam] { cam->orthographicSize = orthoSize_; });
    if (callback) tween.OnComplete([callback] { callback(); });
}

}  // namespace eh
