#include "game/ads/KVXBtn.h"

#include "engine/runtime/Node.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/ads/KVXTools.h"

namespace eh {

namespace {
KVXType::Channel BuildChannel() {
    return AdManager::Instance ? AdManager::Instance->channel : KVXType::Channel::NONE;
}
}  // namespace

bool KVXBtn::OfThisBuild() const {
    return channel == KVXType::Channel::NONE || channel == BuildChannel();
}

void KVXBtn::RequestAdvert() {
    const std::string followUp = callBack;
    AdManager::ShowAD(key, [followUp] {
        if (!followUp.empty()) AdManager::ShowAD(followUp);
    });
}

void KVXBtn::Click() {
    switch (btnType) {
        case BtnType::AGE:
            KVXTools::ShowAgeAppropriateTips();
            break;
        case BtnType::PRIVACY:
            KVXTools::ShowPrivacyPolicy();
            break;
        case BtnType::AD_CLICK_EVENT:
            RequestAdvert();
            break;
        case BtnType::ACCOMPANYING:
            break;
    }
}

void KVXBtn::Start() {
    if (!OfThisBuild()) {
        GetNode().SetActive(isActive);
        return;
    }
    if (useType != UseType::UGUI) return;
    Button* button = GetNode().GetComponent<Button>();
    if (!button) button = GetNode().AddComponent<Button>();
    button->onClick.AddListener([this] { Click(); });
}

void KVXBtn::OnEnable() {
    if (btnType == BtnType::ACCOMPANYING && OfThisBuild()) RequestAdvert();
}

}  // namespace eh
