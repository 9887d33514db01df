#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class KVXAgeAppropriate;
class KVXPrivacyPolicy;
class Node;
struct LegalLinks;

// Opens the channel's legal panels when the consent tools ask: each is made, over the whole screen,
// the first time and shown again after.
class KVXLegalPanels : public Component {
public:
    const LegalLinks* links = nullptr;

    static KVXLegalPanels* Create(Node& parent);

    void ShowPrivacyPolicy();
    void ShowAgeAppropriateTips();
    KVXPrivacyPolicy* PrivacyPolicy() const { return privacyPolicy_; }
    KVXAgeAppropriate* AgeAppropriateTips() const { return ageAppropriate_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    const LegalLinks* Links() const;

    KVXPrivacyPolicy* privacyPolicy_ = nullptr;
    KVXAgeAppropriate* ageAppropriate_ = nullptr;
};

}  // namespace eh
