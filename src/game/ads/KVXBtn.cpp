/*
 * Turns a tap, or the mere appearance of a node, into a legal panel or an advert request. UGUI
 * buttons get a listener in Start, COLLISION buttons are polled in Update and hit-tested by
 * PointerPressed, and both paths end in Click. An ACCOMPANYING button ignores taps and makes its
 * request from OnEnable.
 */
#include "game/ads/KVXBtn.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/InputState.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/ads/KVXTools.h"

namespace eh {

namespace {
// Without an ad manager the build counts as NONE, so a button tied to a specific channel does not
// match, while a button set to NONE still works.
KVXType::Channel BuildChannel() {
    return AdManager::Instance ? AdManager::Instance->channel : KVXType::Channel::NONE;
}
}  // namespace

bool KVXBtn::OfThisBuild() const {
    return channel == KVXType::Channel::NONE || channel == BuildChannel();
}

void KVXBtn::RequestAdvert() {
    // The lambda holds its own copy of the key and not the button, so the follow-up still works if
    // the button is destroyed before the callback runs. The second request has no callback, so the
    // chain ends there.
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
        // A button of another channel returns without a listener, so even when isActive leaves it
        // visible it does nothing when pressed.
        GetNode().SetActive(isActive);
        return;
    }
    if (useType != UseType::UGUI) return;
    Button* button = GetNode().GetComponent<Button>();
    if (!button) button = GetNode().AddComponent<Button>();
    button->onClick.AddListener([this] { Click(); });
}

void KVXBtn::Update() {
    if (useType != UseType::COLLISION || !OfThisBuild()) return;
    const InputState& input = InputState::Current();
    if (input.PointerDown()) PointerPressed(input.PointerPosition());
}

void KVXBtn::PointerPressed(const glm::vec2& screenPoint) {
    if (useType != UseType::COLLISION || btnType == BtnType::ACCOMPANYING) return;
    const Camera* camera = Camera::Main(GetScene());
    PhysicsWorld* world = PhysicsWorld::For(GetScene());
    if (!camera || !world) return;
    const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    const Ray ray = camera->ScreenPointToRay(screenPoint, screen);
    RaycastHit hit;
    // Any layer and any trigger collider can be the first hit within 1000 units, so an unrelated
    // collider in front of the button takes the tap.
    if (!world->Raycast(ray.origin, ray.direction, 1000.0f, kAllLayers, &hit, TriggerQuery::Collide)) return;
    // The collider must sit on this very node; a hit on a child node's collider does not count.
    if (hit.collider && &hit.collider->GetNode() == &GetNode()) Click();
}

void KVXBtn::OnEnable() {
    if (btnType == BtnType::ACCOMPANYING && OfThisBuild()) RequestAdvert();
}

}  // namespace eh
