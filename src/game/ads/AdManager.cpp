#include "game/ads/AdManager.h"

#include "engine/device/Log.h"

namespace eh {

void AdManager::ShowAD(const std::string& key, std::function<void()> callBack) {
    ADRequestedAction.Raise(key);
    if (channel == AdChannel::NONE) {
        if (callBack) callBack();
        return;
    }
    // Channels with a native SDK plug in behind the channel bridge; none is linked into this build.
    Log::Warning("kvx:::no advertising SDK for placement " + key);
    if (callBack) callBack();
}

}  // namespace eh
