/*
 * Runs the step-in-order puzzle from the first click to the freed key. Each click joins
 * tempClickList, which is checked in full against the expected order; a mismatch starts the
 * failure routine and a full list starts the success sequence. That sequence is a timed routine
 * whose handle, success_, keeps a second one from starting alongside it. Load completes a solved
 * quest at once and then replays the sequence.
 */
#include "game/quests/QuestPuzzle.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/quests/PuzzleButton.h"
#include "game/quests/PuzzleSticksMotion.h"

namespace eh {

namespace {
constexpr float kFailureResetDelay = 0.5f;
constexpr float kRopeDelay = 0.5f;
constexpr float kSticksDelay = 1.5f;
constexpr float kButtonsOffDelay = 0.5f;
}  // namespace

void QuestPuzzle::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->QuestPuzzle = this;
}

void QuestPuzzle::AddButton(PuzzleButton* button) {
    // A button that registers twice is kept once, so colour and reset loops touch it a single
    // time.
    if (std::find(puzzleButtonsList.begin(), puzzleButtonsList.end(), button) == puzzleButtonsList.end())
        puzzleButtonsList.push_back(button);
}

void QuestPuzzle::TakeClickButton(QuestPuzzleButton number) {
    tempClickList.push_back(number);
    // Each entry must equal its own index. Clicks One, Three give {0, 2}, and 2 != 1 at index 1
    // starts the failure.
    for (std::size_t i = 0; i < tempClickList.size(); ++i)
        if (static_cast<std::size_t>(tempClickList[i]) != i) {
            StartRoutine(FailureRoutine());
            break;
        }
    for (PuzzleButton* button : puzzleButtonsList) {
        const auto position = static_cast<std::size_t>(button->number);
        if (position < tempClickList.size() && tempClickList[position] == button->number)
            button->ChangeColor(goodColor);
    }
    // Just the length is tested here, so a wrong sequence has to be emptied by the failure routine
    // to stay out of this branch.
    if (static_cast<int>(tempClickList.size()) == kButtons) StartSuccess();
}

void QuestPuzzle::ColourButtons(const glm::vec4& colour) {
    for (PuzzleButton* button : puzzleButtonsList)
        button->ChangeColor(colour);
}

// The sequence starts over at once; the buttons come back up a moment later.
Routine QuestPuzzle::FailureRoutine() {
    tempClickList.clear();
    ColourButtons(beadColor);
    co_await Seconds(kFailureResetDelay);
    for (PuzzleButton* button : puzzleButtonsList)
        button->ResetButton();
}

void QuestPuzzle::StartSuccess() {
    if (Solving()) return;
    // On an inactive node the timed sequence is skipped and the quest completes immediately.
    if (!GetNode().ActiveInHierarchy()) {
        Completed();
        return;
    }
    success_ = StartRoutine(SuccessRoutine());
}

Routine QuestPuzzle::SuccessRoutine() {
    for (std::size_t i = 0; i < ropesObjects.size(); ++i) {
        // The two rope lists are matched by index; a shorter particle list or a null entry merely
        // drops that effect.
        if (i < ropesParticlPosition.size() && ropesParticlPosition[i])
            ParticleControllerEvents::PlayParticleAction.Raise(ropesParticlPosition[i]->Position(),
                                                               particlDestroyRopes);
        if (ropesObjects[i]) ropesObjects[i]->SetActive(false);
        // The wait also applies to null ropes. Two entries take 1.0 s, the sticks 1.5 s, so
        // Completed runs at 2.5 s and the buttons go off at 3.0 s.
        co_await Seconds(kRopeDelay);
    }
    if (animatorSticks) animatorSticks->animator.SetTrigger(PuzzleSticksMotion::MoveDown());
    co_await Seconds(kSticksDelay);
    const Node* at = positionPlayMainParticlPuzzle ? positionPlayMainParticlPuzzle : &GetNode();
    ParticleControllerEvents::PlayParticleAction.Raise(at->Position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                                       particlClickButton);
    if (mainColider) mainColider->SetEnabled(false);
    Completed();
    co_await Seconds(kButtonsOffDelay);
    for (PuzzleButton* button : puzzleButtonsList)
        button->DisableButton(notActiveColor);
}

void QuestPuzzle::Completed() {
    MakeKeyTakeable();
    ChangeQuestStatus(true);
    RefreshKeyTrigger();
}

void QuestPuzzle::Load() {
    Quest::Load();
    if (IsCompleted) {
        if (mainColider) mainColider->SetEnabled(false);
        // Progress is restored before the replay, so it does not depend on the animation
        // finishing. The replay ends in Completed too, so its steps run twice on such a load.
        Completed();
        // The ropes and sticks go again, so the world comes back as it was left.
        StartSuccess();
    } else {
        if (mainColider) mainColider->SetEnabled(true);
        Save();
        PlayAnimationKey();
    }
    FinishLoad(IsCompleted);
}

}  // namespace eh
