#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/ads/KVXType.h"

namespace eh {

enum class BtnType { AGE = 0, PRIVACY = 1, AD_CLICK_EVENT = 2, ACCOMPANYING = 3 };
enum class UseType { UGUI = 0, COLLISION = 1 };

// A channel button placed in a scene: opens the age tips or the privacy panel, or asks for an
// advert (then for its `callBack` key when that advert's callback runs). A button of another
// channel than the build's only takes its `isActive` visibility.
class KVXBtn : public Component {
public:
    KVXType::Channel channel = KVXType::Channel::NONE;  // NONE: every channel
    bool isActive = true;
    BtnType btnType = BtnType::AGE;
    UseType useType = UseType::UGUI;
    std::string key;
    std::string callBack;

    void Click();
    // A tap at a screen point: for a button in the world, clicks it when the ray from the main
    // camera through the point first hits the button's own collider.
    void PointerPressed(const glm::vec2& screenPoint);
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool OfThisBuild() const;
    void RequestAdvert();
};

}  // namespace eh
