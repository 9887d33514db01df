#include "game/buildings/WorkbenchResourceMover.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"

namespace eh {

void WorkbenchResourceMover::Awake() {
    if (!movePivotTransform) return;
    // The catalogue's mover visuals are attached under the pivot by the scene kind.
    ShowInput(true);
    movePivotTransform->SetActive(false);
}

void WorkbenchResourceMover::ShowInput(bool input) {
    if (inputVisual) inputVisual->SetActive(input);
    if (outputVisual) outputVisual->SetActive(!input);
}

void WorkbenchResourceMover::StartResourceMove(float duration, std::function<void()> callback) {
    if (!movePivotTransform || !Tweens::Instance()) {
        OnStartCraftingAction.Invoke();
        if (callback) callback();
        return;
    }
    movePivotTransform->SetActive(true);
    ShowInput(true);
    movePivotTransform->SetLocalPosition(localMovePointStart);
    Tweens::Kill(movePivotTransform);
    const float first = duration * 0.5f - 0.1f;
    auto sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMove(movePivotTransform, localMovePointCrafted, first).SetEase(Ease::Flash));
    sequence.AppendCallback([this] { OnStartCraftingAction.Invoke(); });
    sequence.AppendInterval(craftDelay);
    sequence.AppendCallback([this] { ShowInput(false); });
    sequence.Append(
        Tweens::LocalMove(movePivotTransform, localMovePointEnd, duration - first).SetEase(Ease::Flash));
    sequence.AppendCallback([this, callback] {
        ShowInput(true);
        movePivotTransform->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace eh
