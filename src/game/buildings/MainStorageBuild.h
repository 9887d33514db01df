#pragma once

#include <vector>

#include "game/buildings/Build.h"

namespace eh {

class ISurvivorWorker;

// A main storage: its level decides how many survivors work for it (one from level 1, two from 2)
// and how much each of its stacks holds.
class MainStorageBuild : public Build {
public:
    std::vector<ISurvivorWorker*> survivors;

    void LoadBuild() override;
    void StartLoadingSurvivors();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void BodyUpgraded() override;

private:
    Routine SurvivorCheck();
    void Bring(ISurvivorWorker* survivor);
    RoutineHandle check_;
};

}  // namespace eh
