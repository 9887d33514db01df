#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/ads/LegalLinks.h"

namespace eh {

// The consent tools the ad manager creates: they open the publisher's legal pages through the
// device, and (with the panels the interface registers) the channel's privacy and age panels.
class KVXTools : public Component {
public:
    static constexpr const char* NodeName = "KVXTools";
    static inline KVXTools* Instance = nullptr;

    LegalLinks links;

    // Opens the privacy policy page in the device's browser; false when there is none to open.
    static bool OpenPrivacyPolicyPage();
    static bool OpenTermsOfServicePage();

    void Awake() override;
    void OnDestroy() override;

private:
    static bool Open(const std::string& url);
};

}  // namespace eh
