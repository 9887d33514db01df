/*
 * Fills the lobby's stat rows from the save record and the game's balance. Create makes one row
 * per listed type; each Load frees them all and takes them again in list order, so a type keeps
 * its place.
 */
#include "game/ui/PlayerStatsMainPanel.h"

#include "engine/runtime/Node.h"
#include "game/config/GameData.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/PlayerPropertyView.h"

namespace eh {

PlayerStatsMainPanel* PlayerStatsMainPanel::Create(Node& node, const SharedAssets& assets) {
    auto* list = AddWired<PlayerStatsMainPanel>(node, assets);
    for (std::size_t i = 0; i < list->playerPropertyTypes.size(); ++i)
        list->views_.push_back(PlayerPropertyView::Create(node, static_cast<int>(i)));
    return list;
}

// Gives the first free row and adds one if all are busy. It does not mark the row itself: Config
// must follow before the next call, or the same row is returned twice.
PlayerPropertyView* PlayerStatsMainPanel::TakeView() {
    for (PlayerPropertyView* view : views_)
        if (!view->IsBusy) return view;
    views_.push_back(PlayerPropertyView::Create(GetNode(), static_cast<int>(views_.size())));
    return views_.back();
}

// Health comes from the save record, the rest from the balance; a missing source gives 0.
float PlayerStatsMainPanel::ValueOf(PlayerPropertyType type) const {
    if (type == PlayerPropertyType::Health) {
        const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
        return record ? static_cast<float>(record->CurrencyHealth) : 0.0f;
    }
    return gameStorageSO ? gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(type)
                         : 0.0f;
}

void PlayerStatsMainPanel::Load() {
    for (PlayerPropertyView* view : views_)
        view->Release();
    const PlayerProperties* properties = playerStorageSO ? playerStorageSO->PlayerProperties : nullptr;
    for (PlayerPropertyType type : playerPropertyTypes) {
        const PlayerProperty* property = properties ? properties->GetPlayerProperty(type) : nullptr;
        // A type with no configured property still gets a row, built from defaults plus its type.
        PlayerProperty shown;
        shown.PlayerPropertyType = type;
        if (property) shown = *property;
        TakeView()->Config(resourcesStorageSO, shown, ValueOf(type));
    }
}

}  // namespace eh
