#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class Node;
class Text;
struct SharedAssets;

// The full-screen advert of the desktop's simulated advertising SDK: a placeholder picture, the
// seconds left and a close button. It covers everything while the SDK shows an interstitial or a
// rewarded video and is gone otherwise.
class AdvertOverlay : public Component {
public:
    Node* panelContainer = nullptr;
    Text* titleText = nullptr;
    Text* countdownText = nullptr;
    Node* closeButton = nullptr;

    static AdvertOverlay* Create(Node& parent, const SharedAssets& assets);

    void OnCloseClick();
    void LateUpdate() override;
};

}  // namespace eh
