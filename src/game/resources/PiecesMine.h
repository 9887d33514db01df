#pragma once

#include <vector>

#include "game/resources/Mine.h"

namespace eh {

class Node;
class Collider;

// A mine that loses visible pieces as it is hit and grows back after the regrowth delay of its
// resource, but never while the hero stands within 1.2 units of it.
class PiecesMine : public Mine {
public:
    std::vector<Node*> treeElements;
    Collider* solidCollider = nullptr;
    // The regrowth delay of this mine's resource; defaults to the configuration's table.
    std::function<float()> restoreDelay;

    // How many pieces are hidden at a health: whole part of n * (1 - health / (fullHealth + 1)).
    static int HiddenPieces(int health, int fullHealth, int pieces);
    bool RegrowthPending() const { return IsRoutineRunning(regrowth_); }

protected:
    void OnMine() override;
    void OnDestructed() override;
    void PrepareToGenerationNewWorld() override;
    void CancelRegrowth() { StopRoutine(regrowth_); }

private:
    Routine Regrowth(float delay);
    bool HeroNearby() const;
    RoutineHandle regrowth_;
};

class TreeMine : public PiecesMine {
public:
    bool usePartcles = true;

protected:
    void OnMine() override;
    void PrepareToGenerationNewWorld() override;
};

class RockMine : public PiecesMine {
protected:
    void PrepareToGenerationNewWorld() override { Mine::PrepareToGenerationNewWorld(); }
};

}  // namespace eh
