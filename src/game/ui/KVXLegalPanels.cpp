/*
 * Listens, while enabled, for the two requests to open a legal panel and answers each with a panel
 * built on first use under this component's node. A request looks up the legal configuration,
 * builds the panel if none is kept yet and shows it; with neither a kept panel nor a
 * configuration, nothing happens.
 */
#include "game/ui/KVXLegalPanels.h"

#include "engine/runtime/Node.h"
#include "game/ads/AdManager.h"
#include "game/ads/KVXTools.h"
#include "game/ui/KVXPanel.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
KVXType::Channel BuildChannel() {
    return AdManager::Instance ? AdManager::Instance->channel : KVXType::Channel::NONE;
}
}  // namespace

KVXLegalPanels* KVXLegalPanels::Create(Node& parent) {
    Node* node = MakeStretchedWidget(parent, "KVXLegalPanels");
    return node->AddComponent<KVXLegalPanels>();
}

const LegalLinks* KVXLegalPanels::Links() const {
    // Links set on the component win over the shared ones.
    if (links) return links;
    return KVXTools::Instance ? &KVXTools::Instance->links : nullptr;
}

void KVXLegalPanels::OnEnable() {
    KVXTools::ShowPrivacyPolicyAction.Add(this, [this] { ShowPrivacyPolicy(); });
    KVXTools::ShowAgeAppropriateTipsAction.Add(this, [this] { ShowAgeAppropriateTips(); });
}

void KVXLegalPanels::OnDisable() {
    KVXTools::ShowPrivacyPolicyAction.Remove(this);
    KVXTools::ShowAgeAppropriateTipsAction.Remove(this);
}

void KVXLegalPanels::ShowPrivacyPolicy() {
    const LegalLinks* legal = Links();
    // A creation that gave nullptr leaves the field empty, so the next request tries again.
    if (!privacyPolicy_ && legal)
        privacyPolicy_ =
            KVXPanel::CreatePrivacyPolicy(GetNode(), legal->panels.privacyPolicy, BuildChannel());
    if (privacyPolicy_) privacyPolicy_->Show();
}

void KVXLegalPanels::ShowAgeAppropriateTips() {
    const LegalLinks* legal = Links();
    if (!ageAppropriate_ && legal)
        ageAppropriate_ =
            KVXPanel::CreateAgeAppropriate(GetNode(), legal->panels.ageAppropriate, BuildChannel());
    if (ageAppropriate_) ageAppropriate_->Show();
}

}  // namespace eh
