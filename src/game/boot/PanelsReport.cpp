/*
 * Gathers the interface panels now showing and a few fields of the player record into one JSON
 * section, reading live state at the moment of the call.
 */
#include "game/boot/PanelsReport.h"

#include "game/save/PlayerStorage.h"
#include "game/ui/IInterfacePanel.h"
#include "game/ui/UIController.h"

namespace eh {

void AddPanelsToReport(const PlayerStorage& storage, nlohmann::ordered_json& report) {
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const SwitchablePanel<UIPanelType>* panel : UIController::InterfacePanels()) {
        // A panel that is not an IInterfacePanel fails the cast and is left out of the list.
        const auto* screenPanel = dynamic_cast<const IInterfacePanel*>(panel);
        if (screenPanel && screenPanel->IsShowing()) shown.push_back(NameOrNumber(panel->PanelKey()));
    }
    nlohmann::ordered_json section;
    section["shown"] = shown;
    // Without a loaded record the section holds just "shown", so a reader must expect the other
    // keys to be absent.
    if (const PlayerData* record = storage.concretePlayerData.get()) {
        section["settings"] = {
            {"music", record->isMusicOn}, {"sound", record->isSoundOn}, {"vibration", record->isVibrationOn}};
        section["skippedAttacks"] = record->CountSkipAttacks;
        section["rating"] = {{"rateTries", record->rateTries}, {"isRateUs", record->isRateUs}};
    }
    report["panels"] = section;
}

}  // namespace eh
