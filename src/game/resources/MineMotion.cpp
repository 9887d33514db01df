/*
 * Animates a mine's body and target ring through tweens on nodes passed in by the caller. The idle
 * flag records that the body should wobble, while the handle tracks the running tween; pausing
 * keeps the flag and forgetting clears both. Hits and regrowth forget the idle motion, take the
 * body over and report through a settled callback, where the owner can start idling again.
 */
#include "game/resources/MineMotion.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"

namespace eh {

namespace {
bool Tweening() {
    return Tweens::Instance() != nullptr;
}
}  // namespace

void MineMotion::StartIdle(Node* body, const Node& owner) {
    if (!body || !Tweening()) return;
    Tweens::Kill(body);
    // Recorded before the visibility check, so ResumeIdle works even if the owner was hidden at
    // this point.
    idle_ = true;
    body->SetLocalRotation(glm::quat(1, 0, 0, 0));
    body->SetLocalPosition(glm::vec3(0.0f));
    if (!owner.ActiveInHierarchy()) return;
    // The sway only turns the drawn body: nothing under it collides, so a run without a window skips it.
    idleShake_ =
        Tweens::ShakeRotation(body, 0.5f, glm::vec3(0.3f), 1, 90.0f, true).SetLoops(-1).SetVisualOnly();
}

void MineMotion::ResumeIdle(Node* body, const Node& owner) {
    if (idle_ && !idleShake_.IsActive()) StartIdle(body, owner);
}

void MineMotion::PauseIdle() {
    // idle_ stays true; that is what lets ResumeIdle restart the wobble.
    idleShake_.Kill();
}

void MineMotion::ForgetIdle() {
    idle_ = false;
    // Lets go of the handle but does not end the tween; Stop, PlayHit and PlayRegrow kill it right
    // after.
    idleShake_ = {};
}

void MineMotion::Stop(Node* body) {
    if (!body || !Tweening()) return;
    ForgetIdle();
    Tweens::Kill(body);
}

void MineMotion::PlayHit(Node* body, std::function<void()> settled) {
    // On this early return settled is not called, so nothing essential should depend on it.
    if (!body || !Tweening()) return;
    ForgetIdle();
    Tweens::Kill(body);
    Tweens::ShakeRotation(body, 0.2f, glm::vec3(1, 3, 1), 6, 90.0f, true).OnComplete([body] {
        Tweens::LocalRotate(body, glm::vec3(0.0f), 0.2f);
    });
    Tweens::ShakePosition(body, 0.2f, glm::vec3(0.02f, 0.0f, 0.02f), 10, 90.0f, true).OnComplete([body] {
        body->SetLocalPosition(glm::vec3(0.0f));
    });
    Tweens::ShakeScale(body, 0.2f, glm::vec3(0.05f, 0.1f, 0.05f), 10, 90.0f, true)
        .OnComplete([body, settled = std::move(settled)] {
            // The callback waits for both scale steps, 0.2 s of shake plus 0.1 s of return, or
            // about 0.3 s.
            Tweens::Scale(body, 1.0f, 0.1f).OnComplete([settled] {
                if (settled) settled();
            });
        });
}

void MineMotion::PlayRegrow(Node* body, std::function<void()> settled) {
    if (!body) return;
    body->SetLocalPosition(glm::vec3(0.0f));
    body->SetLocalEulerAngles(glm::vec3(0.0f, 120.0f, 0.0f));
    if (Tweening()) {
        ForgetIdle();
        Tweens::Kill(body);
        Tweens::LocalRotate(body, glm::vec3(0.0f), 0.25f, RotateMode::FastBeyond360)
            .OnComplete([settled = std::move(settled)] {
                if (settled) settled();
            });
    } else {
        // Without tweens the body is put straight into its final pose, and settled does not run.
        body->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    body->SetActive(true);
}

void MineMotion::EnableCircleTarget(Node* ring, bool on) {
    if (!ring) return;
    if (!Tweening()) {
        ring->SetActive(on);
        return;
    }
    Tweens::Kill(ring);
    if (on) {
        // The ring must be active before it grows, or the scaling would not be seen.
        ring->SetActive(true);
        Tweens::Scale(ring, 1.0f, 0.2f);
    } else {
        Tweens::Scale(ring, 0.0f, 0.2f).OnComplete([ring] { ring->SetActive(false); });
    }
}

}  // namespace eh
