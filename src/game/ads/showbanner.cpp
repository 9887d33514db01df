/*
 * Requests one placement and arms the banner refresh when a manager exists.
 */
#include "game/ads/showbanner.h"

#include "game/ads/AdManager.h"

namespace eh {

void showbanner::Start() {
    AdManager::ShowAD("nat3");
    if (AdManager::Instance) AdManager::Instance->ShowBannerAble = {"ban", true};
}

}  // namespace eh
