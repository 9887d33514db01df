#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"
#include "game/buildings/Workbench.h"

namespace eh {

class WorkbenchBuild;
class WorkbenchResourceMover;
class BuildBody;

// The saw: the platform runs, the blade spins and shavings fly while a piece passes.
class WorkbenchPlank : public Workbench {
public:
    WorkbenchBuild* workbenchBuild = nullptr;
    WorkbenchResourceMover* workbenchResourceMover = nullptr;
    Node* particleWork = nullptr;
    bool craftProcess = false;

    void LateUpdate() override;

protected:
    void StartCrafting(float duration) override;
};

// The furnace: its door tips open while it works.
class WorkbenchMetal : public Workbench {
public:
    WorkbenchBuild* workbenchBuild = nullptr;

protected:
    void StartCrafting(float duration) override;
    void EndCrafting(bool succefully) override;
};

// The brick press: the platform runs and a hammer strikes when the piece reaches it.
class WorkbenchBrick : public Workbench {
public:
    WorkbenchBuild* workbenchBuild = nullptr;
    WorkbenchResourceMover* workbenchResourceMover = nullptr;

    void Start() override;

protected:
    void StartCrafting(float duration) override;

private:
    void Hammer();
};

// Runs a body's conveyor texture from (0, 0) to (0, -2) over the crafting time.
void RunPlatform(BuildBody* body, float duration);
BuildBody* CurrentBody(WorkbenchBuild* build);

}  // namespace eh
