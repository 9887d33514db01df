#pragma once

#include "game/quests/ArtifactBox.h"

namespace eh {

class BoxRoots;

// A box grown over by roots: it opens once the roots have been mined away.
class ArtifactBoxRoots : public ArtifactBox {
public:
    eh::BoxRoots* BoxRoots = nullptr;

    bool ConditionMet() const override;
    void LoadChest() override;
    // Mining the roots away changes the box's condition, not the backpack: the panel hears of it at
    // once.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
