/*
 * Opens legal pages through the device and relays panel requests as events. The page methods need
 * the instance that Awake registers, while the panel requests are static events and work without
 * it.
 */
#include "game/ads/KVXTools.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

void KVXTools::Awake() {
    // A duplicate removes itself before it can replace the registered instance.
    if (Instance && Instance != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    GetNode().name = NodeName;
    Instance = this;
}

void KVXTools::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool KVXTools::Open(const std::string& url) {
    // Links never filled from data are empty and stop here with a warning.
    if (!LegalLinks::IsWebAddress(url)) {
        Log::Warning("kvx:::no page to open: '" + url + "'");
        return false;
    }
    return DeviceServices::Current().OpenUrl(url);
}

bool KVXTools::SendMessage(const std::string& message) {
    if (message == "ShowPrivacyPolicy")
        ShowPrivacyPolicy();
    else if (message == "ShowAgeAppropriateTips")
        ShowAgeAppropriateTips();
    else
        return false;
    return true;
}

bool KVXTools::OpenPrivacyPolicyPage() {
    // Without an instance the result is false and nothing is opened.
    return Instance && Open(Instance->links.privacyPolicy);
}

bool KVXTools::OpenTermsOfServicePage() {
    return Instance && Open(Instance->links.termsOfService);
}

}  // namespace eh
