#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/ads/LegalLinks.h"

namespace eh {

// The consent tools the ad manager creates: they open the publisher's legal pages through the
// device, and ask the interface for the channel's privacy and age panels.
class KVXTools : public Component {
public:
    static constexpr const char* NodeName = "KVXTools";
    static inline KVXTools* Instance = nullptr;

    // Heard by the interface, which owns the panels.
    static inline Event<> ShowPrivacyPolicyAction;
    static inline Event<> ShowAgeAppropriateTipsAction;

    LegalLinks links;

    static void ShowPrivacyPolicy() { ShowPrivacyPolicyAction.Raise(); }
    static void ShowAgeAppropriateTips() { ShowAgeAppropriateTipsAction.Raise(); }
    // The message of that name sent to the tools' node; false for one it does not answer.
    static bool SendMessage(const std::string& message);

    // Opens the privacy policy page in the device's browser; false when there is none to open.
    static bool OpenPrivacyPolicyPage();
    static bool OpenTermsOfServicePage();

    void Awake() override;
    void OnDestroy() override;

private:
    static bool Open(const std::string& url);
};

}  // namespace eh
