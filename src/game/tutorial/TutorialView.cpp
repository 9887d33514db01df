/*
 * Keeps the tutorial's task list on the current target and animates the change when a target
 * completes. A routine started on enable asks the container's tutorial for the current target, and
 * ShowCurrent puts it on a line from taskViews, which are reused rather than rebuilt. When a shown
 * target turns complete, the routine ticks its line, slides the panel out and back in, and only
 * then moves on. Everything a reader needs to draw is left in taskViews, slideX and
 * taskViewContainer.
 */
#include "game/tutorial/TutorialView.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "game/core/DependencyContainer.h"
#include "game/tutorial/TutorialTarget.h"

namespace eh {

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 1800.0f;
}  // namespace

void TutorialView::OnEnable() {
    ShowTutorialPanelAction.Add(this, [this](bool show) {
        if (taskViewContainer != show) taskViewContainer = show;
    });
    routine_ = StartRoutine(PanelRoutine());
}

void TutorialView::OnDisable() {
    ShowTutorialPanelAction.Remove(this);
    StopRoutine(routine_);
}

std::vector<const TaskView*> TutorialView::ShownLines() const {
    std::vector<const TaskView*> lines;
    for (const auto& line : taskViews)
        if (line->IsBusy && line->shown) lines.push_back(line.get());
    return lines;
}

const TaskView* TutorialView::FirstShownLine() const {
    for (const auto& line : taskViews)
        if (line->IsBusy && line->shown) return line.get();
    return nullptr;
}

// A line whose tick is already set is passed over, so only a completion not yet ticked is picked
// up.
TaskView* TutorialView::LineWithFinishedTarget() {
    for (auto& line : taskViews)
        if (line->IsBusy && line->CurrencyTutorialTarget && line->CurrencyTutorialTarget->IsComplete &&
            !line->checkImage)
            return line.get();
    return nullptr;
}

// The line already showing the target, else the first free one, else a new one.
TaskView& TutorialView::LineFor(TutorialTarget* shown) {
    // Lines of other targets are freed first, so the last search can hand one of them straight
    // back instead of growing the list.
    for (auto& line : taskViews)
        if (line->IsBusy && line->CurrencyTutorialTarget != shown) line->Free();
    for (auto& line : taskViews)
        if (line->IsBusy && line->CurrencyTutorialTarget == shown) return *line;
    for (auto& line : taskViews)
        if (!line->IsBusy) return *line;
    auto line = std::make_unique<TaskView>();
    line->playerStorageSO = playerStorageSO;
    line->gameStorageSO = gameStorageSO;
    taskViews.push_back(std::move(line));
    return *taskViews.back();
}

void TutorialView::ShowCurrent(TutorialTarget* current) {
    if (!current) {
        for (auto& line : taskViews)
            line->Free();
        return;
    }
    // A step is shown as its parent.
    TutorialTarget* shown = current->IsSubTask && current->ParentTask ? current->ParentTask : current;
    LineFor(shown).Config(shown);
}

// With frames of 0.25 s, a slide from 0 to -1800 writes 0, then -900, and the line after the loop
// sets exactly -1800.
Routine TutorialView::Slide(float from, float to) {
    for (float t = 0.0f; t < kSlideSeconds; t += Time::deltaTime) {
        slideX = from + (to - from) * (t / kSlideSeconds);
        co_await NextFrame();
    }
    slideX = to;
}

Routine TutorialView::PanelRoutine() {
    while (true) {
        TutorialTarget* current =
            dependencyContainerSO ? dependencyContainerSO->Tutorial().GetCurrencyTarget() : nullptr;
        if (TaskView* finished = LineWithFinishedTarget()) {
            finished->Config(finished->CurrencyTutorialTarget);  // "1/1" and its tick
            co_await Seconds(0.5f);
            co_await Slide(0.0f, -kSlideDistance);
            co_await Seconds(0.5f);
            // The tick is cleared while the panel is off to the side, so the line comes back in
            // without it.
            finished->checkImage = false;
            co_await Slide(kSlideDistance, 0.0f);
            co_await Seconds(0.5f);
            // Asked again because the waits and slides above take about 2.5 s, in which the
            // current target may have changed.
            current = dependencyContainerSO ? dependencyContainerSO->Tutorial().GetCurrencyTarget() : nullptr;
        }
        ShowCurrent(current);
        co_await NextFrame();
    }
}

}  // namespace eh
