#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/ads/KVXPanelConfig.h"

namespace eh {

class Image;
class KVXAgeAppropriate;
class KVXPrivacyPolicy;
class Node;
class Text;

// One of the channel's legal panels: the text of the build channel's configuration on its panel,
// with a close button. Made the first time it is asked for and reused after.
class KVXPanel : public Component {
public:
    const KVXPanelConfig* config = nullptr;
    Text* content = nullptr;
    Node* panel = nullptr;
    Node* close = nullptr;

    // Builds the panel of `configs` for `channel` under `parent`, stretched over it; nullptr when
    // the channel has no configuration.
    static KVXPrivacyPolicy* CreatePrivacyPolicy(Node& parent, const std::vector<KVXPanelConfig>& configs,
                                                 KVXType::Channel channel);
    static KVXAgeAppropriate* CreateAgeAppropriate(Node& parent, const std::vector<KVXPanelConfig>& configs,
                                                   KVXType::Channel channel);

    void Show();
    void ClosePanel();
    bool IsShown() const;
    // The uniform scale that shows a panel of `panelSize` on a screen canvas of `canvasSize`: raised
    // to 0.85 of the height on a wide screen or 0.8 of the width on a tall one, and never past the
    // screen (0.85 of its height, its whole width).
    static float FitScale(glm::vec2 panelSize, glm::vec2 canvasSize);
    static constexpr float kLandscapeHeight = 0.85f;
    static constexpr float kPortraitWidth = 0.8f;
    // Takes the configuration chosen for the build's channel and lays the panel out for it.
    void Apply(const KVXPanelConfig& chosen);

protected:
    virtual void Adapt();
    // The node the margins apply to: the text area itself, or a frame around it.
    virtual Node* MarginTarget() { return content ? ContentNode() : nullptr; }
    Node* ContentNode() const;
};

// The age-appropriateness tips: the margins are the text area's.
class KVXAgeAppropriate : public KVXPanel {};

// The privacy policy: the margins are those of a mask framing the text.
class KVXPrivacyPolicy : public KVXPanel {
public:
    Node* maskView = nullptr;

protected:
    void Adapt() override;
    Node* MarginTarget() override { return maskView; }
};

}  // namespace eh
