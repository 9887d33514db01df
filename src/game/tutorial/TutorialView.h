#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "game/tutorial/TaskView.h"

namespace eh {

class DependencyContainer;
class GameStorage;
class PlayerStorage;
class TutorialTarget;

// The task panel's state: the line of the current target, with its tick and its slide out and in
// when a target completes. The HUD draws it.
class TutorialView : public Component {
public:
    static inline Event<bool> ShowTutorialPanelAction;
    static inline Event<TutorialTarget*> UpdateTutorialAction;

    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    bool taskViewContainer = true;  // the task list is shown
    float slideX = 0.0f;            // the panel's offset while it slides, canvas units
    std::vector<std::unique_ptr<TaskView>> taskViews;

    void OnEnable() override;
    void OnDisable() override;

    // The lines showing a target now.
    std::vector<const TaskView*> ShownLines() const;
    // The first of them, or none; asks for nothing from the heap, so the HUD can draw every frame.
    const TaskView* FirstShownLine() const;
    // One pass of the routine without its waits: frees other lines and fills the current one.
    void ShowCurrent(TutorialTarget* current);

private:
    Routine PanelRoutine();
    Routine Slide(float from, float to);
    TaskView& LineFor(TutorialTarget* shown);
    TaskView* LineWithFinishedTarget();

    RoutineHandle routine_;
};

}  // namespace eh
