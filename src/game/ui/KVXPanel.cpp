/*
 * Builds a legal panel from one configuration entry, and shows or hides it by switching its root
 * node on and off. The create calls choose the entry for the channel, make a dimmed root over the
 * parent and call Apply, which stores the entry and runs the virtual Adapt to make the text,
 * margins and close button. Show then scales the inner panel to the canvas. The entry is held by
 * pointer and read again on each Show, so the configuration must outlive the panel.
 */
#include "game/ui/KVXPanel.h"

#include <algorithm>
#include <optional>

#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {
// Stretches the widget over its parent, kept `left`, `bottom`, `right` and `top` units from its edges.
void SetMargins(Node& node, const KVXPanelConfig& c) {
    auto* rect = node.GetComponent<RectTransform>();
    if (!rect) return;
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    // With stretched anchors the size is relative to the parent. In a parent 600 wide, left 40 and
    // right 20 give a sizeDelta of -60 and a shift of +10: 540 wide, from -260 to 280 about the
    // centre, which leaves exactly 40 and 20.
    rect->sizeDelta = {-static_cast<float>(c.left + c.right), -static_cast<float>(c.top + c.bottom)};
    rect->anchoredPosition = {static_cast<float>(c.left - c.right) * 0.5f,
                              static_cast<float>(c.bottom - c.top) * 0.5f};
}
// A panel of that kind stretched over `parent` with the configuration of `channel`.
template <class Kind>
Kind* Make(Node& parent, const char* name, const std::vector<KVXPanelConfig>& configs,
           KVXType::Channel channel) {
    const KVXPanelConfig* chosen = KVXPanelConfigs::Choose(configs, channel);
    // Checked before any node is made, so a channel without a configuration leaves no empty root
    // under the parent.
    if (!chosen) return nullptr;
    Node* root = MakeStretchedWidget(parent, name);
    AddPanelImage(*root, Color(0.0f, 0.0f, 0.0f, 0.6f), 0.0f);
    Kind* kind = root->AddComponent<Kind>();
    kind->Apply(*chosen);
    return kind;
}

// The size in canvas units of the screen canvas above `node` on today's screen; nullopt without one.
std::optional<glm::vec2> CanvasSize(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (!canvas || canvas->space != CanvasSpace::Screen) return std::nullopt;
    // Pixels divided by the canvas scale give canvas units: 1920 x 1080 at a scale of 1.5 is 1280
    // x 720.
    const glm::vec2 viewport(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    return viewport / canvas->ScreenScale(viewport);
}

}  // namespace

float KVXPanel::FitScale(glm::vec2 panelSize, glm::vec2 canvasSize) {
    if (panelSize.x <= 0.0f || panelSize.y <= 0.0f) return 1.0f;
    // A square canvas counts as portrait. On 1920 x 1080, a panel 600 high is raised to 918, a
    // scale of 1.53.
    const bool landscape = canvasSize.y < canvasSize.x;
    float scale = 1.0f;
    if (landscape && panelSize.y < kLandscapeHeight * canvasSize.y)
        scale = kLandscapeHeight * canvasSize.y / panelSize.y;
    if (!landscape && panelSize.x < kPortraitWidth * canvasSize.x)
        scale = kPortraitWidth * canvasSize.x / panelSize.x;
    // Never larger than the screen: a tall panel on a wide screen lost its close button off the top.
    const float room = std::min(kLandscapeHeight * canvasSize.y / panelSize.y, canvasSize.x / panelSize.x);
    // The limit can also shrink a panel: 900 x 1200 on 1920 x 1080 starts at 1, but the room is
    // 918 / 1200, so the result is 0.765.
    return std::min(scale, room);
}

void KVXPanel::Apply(const KVXPanelConfig& chosen) {
    // Set before Adapt, which dereferences it without a check.
    config = &chosen;
    Adapt();
}

KVXPrivacyPolicy* KVXPanel::CreatePrivacyPolicy(Node& parent, const std::vector<KVXPanelConfig>& configs,
                                                KVXType::Channel channel) {
    return Make<KVXPrivacyPolicy>(parent, "KVXPrivacyPolicy", configs, channel);
}

KVXAgeAppropriate* KVXPanel::CreateAgeAppropriate(Node& parent, const std::vector<KVXPanelConfig>& configs,
                                                  KVXType::Channel channel) {
    return Make<KVXAgeAppropriate>(parent, "KVXAgeAppropriate", configs, channel);
}

Node* KVXPanel::ContentNode() const {
    return content ? content->node() : nullptr;
}

void KVXPanel::Adapt() {
    const KVXPanelConfig& c = *config;
    panel = MakeWidget(GetNode(), GetNode().name + "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, c.panelSize);
    AddPanelImage(*panel, Color(c.panelColor.r, c.panelColor.g, c.panelColor.b, c.panelColor.a), 30.0f);
    Node* textArea = MakeStretchedWidget(*panel, "Content");
    const Color words = c.color == KVXWordColor::WHITE ? Colors::White : Color(0.0f, 0.0f, 0.0f, 1.0f);
    content = AddLabel(*textArea, 40.0f, words, TextAlign::Left);
    content->wrap = true;
    SetText(*content, c.content);
    // For the privacy policy the target is still null here, because its mask is made only after
    // this base step returns; its margins are then set on the mask instead.
    if (Node* target = MarginTarget()) SetMargins(*target, c);
    close = MakeWidget(*panel, GetNode().name + "Close", {1.0f, 1.0f},
                       {-c.closeSize.x * 0.5f, -c.closeSize.y * 0.5f}, c.closeSize);
    AddPanelImage(*close, Color(c.closeColor.r, c.closeColor.g, c.closeColor.b, c.closeColor.a),
                  c.closeSize.x * 0.5f);
    close->AddComponent<Button>()->onClick.AddListener([this] { ClosePanel(); });
    SetText(*AddLabel(*MakeStretchedWidget(*close, "Label"), c.closeSize.y * 0.6f), "×");
}

void KVXPrivacyPolicy::Adapt() {
    // The base step must come first: it makes the panel that holds the mask and the text that
    // moves into it.
    KVXPanel::Adapt();
    // The mask frames the text: the text fills it, the margins place it.
    Node* textArea = ContentNode();
    maskView = MakeStretchedWidget(*panel, "MaskView");
    if (textArea) textArea->SetParent(maskView);
    SetMargins(*maskView, *config);
}

void KVXPanel::Show() {
    // The fit is worked out anew on each Show, so a screen size changed since the last one is
    // taken up. Without a screen canvas above, the inner panel keeps the scale it had.
    GetNode().SetLocalScale(glm::vec3(1.0f));
    if (panel && config)
        if (const auto canvas = CanvasSize(GetNode()))
            panel->SetLocalScale(glm::vec3(FitScale(config->panelSize, *canvas)));
    GetNode().SetActive(true);
}

void KVXPanel::ClosePanel() {
    GetNode().SetActive(false);
}

bool KVXPanel::IsShown() const {
    return GetNode().ActiveSelf();
}

}  // namespace eh
