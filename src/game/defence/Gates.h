#pragma once

#include "game/buildings/Build.h"

namespace eh {

class GatesCore;

// A gate building: its body carries the hinges of the two leaves, which its core swings open for the
// hero and survivors. Gates never show the building panel.
class Gates : public Build {
public:
    GatesCore* gatesCore = nullptr;
    Node* gatesLeftPivot = nullptr;
    Node* gatesRightPivot = nullptr;

    void LoadBuild() override;
    void UpdateStatusBar() override;

    // The hinges of the current body; the body's right hinge turns the gates' left leaf.
    void TakePivots();
    bool HasPivots() const { return gatesLeftPivot && gatesRightPivot; }

protected:
    void BodyUpgraded() override;
};

}  // namespace eh
