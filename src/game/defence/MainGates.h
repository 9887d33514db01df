#pragma once

#include <vector>

#include "engine/runtime/Event.h"
#include "game/core/IMainGates.h"
#include "game/defence/Gates.h"

namespace eh {

class Fence;
class Tower;

// The camp's main gates: their level (the main building's) sets every fence section's look and
// strength and the towers' level. They mend the wall at daybreak and after a paid repair.
class MainGates : public Gates, public IMainGates {
public:
    std::vector<Fence*> childFences;  // in designer order
    std::vector<Tower*> childTowers;
    static inline Event<> UpgradedGatesAction;
    // Repairs the player paid for in this run (the free one at daybreak is not counted).
    int repairsPaid = 0;
    // Broken sections mended since the game started, by any repair (for the run report).
    int sectionsMended = 0;

    void LoadBuild() override;
    void LevelUp(int level) override { Build::LevelUp(level); }
    void RepairFences() override;
    int GetDestructedCount() const override;
    // The wall's damage in sections: a broken one counts 1, any other its share of lost health.
    float GetDestructedFenceCount() const;
    void UpdateFenceBody();
    void SaveGatesData();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void BodyUpgraded() override;

private:
    void LoadFences();
    void UpdateTowers();
};

}  // namespace eh
