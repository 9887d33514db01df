#include "game/contracts/RewardContainer.h"

#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"

namespace eh {

void RewardContainer::Config(const std::string& newIcon, const std::string& prefix, const std::string& text) {
    if (!newIcon.empty()) icon = newIcon;
    const std::string colour =
        gameStorageSO ? gameStorageSO->GameParameters().GetHtmlColorRewardStatusBar() : "FFFFFFFF";
    labelText = prefix + " <color=#" + colour + ">" + text + "</color>";
}

void RewardContainer::Show(bool show) {
    GetNode().SetActive(show);
}

}  // namespace eh
