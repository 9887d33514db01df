/*
 * Creates the panels one after another on the same canvas; because call order is drawing order,
 * moving a line up puts its panel beneath those created after it.
 */
#include "game/ui/MainPanels.h"

#include "game/ui/AttackSkipPanel.h"
#include "game/ui/InfoBarController.h"
#include "game/ui/MainPanelController.h"
#include "game/ui/PanelReloadLocation.h"
#include "game/ui/RatePopupController.h"
#include "game/ui/ResultPanelController.h"
#include "game/ui/StorePanelController.h"

namespace eh {

void CreateMainPanels(Node& canvas, const SharedAssets& assets) {
    MainPanelController::Create(canvas, assets);
    ResultPanelController::Create(canvas, assets);
    StorePanelController::Create(canvas, assets);
    PanelReloadLocation::Create(canvas, assets);
    InfoBarController::Create(canvas, assets);
    AttackSkipPanel::Create(canvas, assets);
    RatePopupController::Create(canvas, assets);
}

}  // namespace eh
