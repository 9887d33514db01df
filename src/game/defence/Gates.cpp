/*
 * Takes the two hinges from the gate's current body, and does so again after each load and each
 * change of body, since the pointers belong to that body.
 */
#include "game/defence/Gates.h"

#include "engine/runtime/Node.h"
#include "game/buildings/BuildBody.h"
#include "game/buildings/StatusBarBuild.h"

namespace eh {

void Gates::LoadBuild() {
    Build::LoadBuild();
    TakePivots();
}

void Gates::BodyUpgraded() {
    Build::BodyUpgraded();
    TakePivots();
}

void Gates::UpdateStatusBar() {
    if (StatusBarBuild) StatusBarBuild->GetNode().SetActive(false);
}

// Bodies drawn from templates name their hinges instead of pointing at them.
void Gates::TakePivots() {
    // Cleared first, so a gate without a body answers HasPivots() with false and its core turns
    // nothing.
    gatesLeftPivot = gatesRightPivot = nullptr;
    if (!CurrencyBuildBody) return;
    Node& body = CurrencyBuildBody->GetNode();
    gatesLeftPivot = CurrencyBuildBody->RightGatesPivot ? CurrencyBuildBody->RightGatesPivot
                                                        : body.Find("RightGatesPivot");
    gatesRightPivot =
        CurrencyBuildBody->LeftGatesPivot ? CurrencyBuildBody->LeftGatesPivot : body.Find("LeftGatesPivot");
}

}  // namespace eh
