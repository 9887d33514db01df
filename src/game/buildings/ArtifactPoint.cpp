/*
 * Moves a stand's column between its two heights, switches the artifact on and off and fades the
 * glow. Movement and fade run as tweens where the tween system exists, and otherwise jump straight
 * to their end state.
 */
#include "game/buildings/ArtifactPoint.h"

#include <cmath>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"

namespace eh {

void ArtifactPoint::Show() {
    if (Artifact) Artifact->SetActive(true);
}

void ArtifactPoint::Hide() {
    if (Artifact) Artifact->SetActive(false);
}

bool ArtifactPoint::ArtifactShown() const {
    return Artifact && Artifact->ActiveSelf();
}

// True only within a thousandth of the full height, so a column still well short of it does not
// count as up.
bool ArtifactPoint::ColumnUp() const {
    return ColumnTransform && std::abs(ColumnTransform->LocalPosition().y - showYPos) < 1e-3f;
}

void ArtifactPoint::SlowDown(std::function<void()> callback) {
    MoveColumn(kSunkYPos, std::move(callback));
}

void ArtifactPoint::SlowUp(std::function<void()> callback) {
    MoveColumn(showYPos, std::move(callback));
}

void ArtifactPoint::MoveColumn(float height, std::function<void()> callback) {
    // Without a column or tweens the callback still runs, at once, so a caller waiting on it
    // carries on.
    if (!ColumnTransform || !Tweens::Instance()) {
        if (ColumnTransform) {
            glm::vec3 at = ColumnTransform->LocalPosition();
            at.y = height;
            ColumnTransform->SetLocalPosition(at);
        }
        if (callback) callback();
        return;
    }
    Tweens::Kill(ColumnTransform);
    Tweens::LocalMoveY(ColumnTransform, height, kMoveSeconds).SetEase(Ease::Flash).OnComplete([callback] {
        if (callback) callback();
    });
}

void ArtifactPoint::ShowGlow(bool show) {
    if (!columnRenderer) return;
    const glm::vec4 end = show ? glm::vec4(1.0f) : glm::vec4(0.0f);
    if (!Tweens::Instance()) {
        columnRenderer->color = end;
        return;
    }
    Tweens::Kill(columnRenderer);
    // This tween works on a bare colour, so it is given the renderer as its target; the Kill calls
    // find it by that.
    Tweens::Color(columnRenderer->color, end, kGlowSeconds).SetTarget(columnRenderer);
}

void ArtifactPoint::OnDestroy() {
    if (!Tweens::Instance()) return;
    if (ColumnTransform) Tweens::Kill(ColumnTransform);
    if (columnRenderer) Tweens::Kill(columnRenderer);
}

}  // namespace eh
