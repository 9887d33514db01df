/*
 * Stands in front of a channel SDK: calls that name a native banner, interstitial or patch act on
 * placeholder views built here, and other calls go on to the inner SDK when there is one. Create
 * builds a screen canvas with the three views hidden, and Call routes by method name. Showing a
 * view draws a random picture, remembers its index for that view and fills in colour and caption.
 * The interstitial's slot is kept from show to close, because its close button reports that slot
 * through the bridge.
 */
#include "game/ui/KVXTestAds.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/KVXBridge.h"
#include "game/ui/TextButton.h"
#include "game/ui/UiWidgets.h"

namespace eh {

namespace {

constexpr int kPicturesUsed = 4;
constexpr glm::vec2 kBannerSize = {1000.0f, 150.0f};
constexpr int kSortOrder = 900;  // over the game's panels, under nothing

const std::vector<TestAdImage>& PlaceholderPictures() {
    static const std::vector<TestAdImage> pictures = {
        {Color(0.85f, 0.33f, 0.25f, 1.0f), "测试广告 1"}, {Color(0.25f, 0.55f, 0.85f, 1.0f), "测试广告 2"},
        {Color(0.35f, 0.7f, 0.35f, 1.0f), "测试广告 3"},  {Color(0.8f, 0.65f, 0.2f, 1.0f), "测试广告 4"},
        {Color(0.55f, 0.35f, 0.7f, 1.0f), "测试广告 5"},
    };
    return pictures;
}

// The first 32-bit integer among the arguments is the slot and other types are skipped, so a
// non-integer followed by 3 and 7 gives 3. Without an integer the result is -1.
int SlotOf(const std::vector<ChannelSdk::Argument>& arguments) {
    for (const ChannelSdk::Argument& argument : arguments)
        if (const auto* slot = std::get_if<std::int32_t>(&argument)) return *slot;
    return -1;
}

// A view: the picture with its caption, hidden until shown.
Node* MakeView(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
    // Show finds the picture and its caption by these names and this nesting; after a rename here
    // alone, it would open the view without updating them.
    Node* view = MakeWidget(parent, name, anchor, {0.0f, 0.0f}, size);
    Node* picture = MakeStretchedWidget(*view, "Picture");
    AddPanelImage(*picture, Colors::White, 24.0f);
    Node* caption = MakeStretchedWidget(*picture, "Caption");
    AddLabel(*caption, 48.0f);
    view->SetActive(false);
    return view;
}

}  // namespace

KVXTestAds* KVXTestAds::Create(Scene& scene, Node* parent, ChannelSdk* inner) {
    Node* node = scene.CreateNode(NodeName, parent);
    // Kept inactive until the views, pictures and inner SDK are in place; switching it on is the
    // last step.
    node->SetActive(false);
    auto* canvas = node->AddComponent<Canvas>();
    canvas->space = CanvasSpace::Screen;
    canvas->sortOrder = kSortOrder;
    auto* screen = node->AddComponent<KVXTestAds>();
    screen->ads = PlaceholderPictures();
    screen->inner = inner;

    screen->nativeBanner = MakeView(*node, "NativeBanner", {0.5f, 0.0f}, kBannerSize);
    TextButton::Make(*screen->nativeBanner, "NativeBannerCloseButton", {1.0f, 1.0f}, {0.0f, 0.0f},
                     {96.0f, 96.0f}, Color(0.2f, 0.2f, 0.22f, 0.9f), "×", 48.0f,
                     [screen] { screen->CloseNativeBanner(); });

    screen->nativeInterstitial = MakeView(*node, "NativeInterstitial", {0.5f, 0.5f}, {860.0f, 640.0f});
    TextButton::Make(*screen->nativeInterstitial, "NativeInterstitialCloseButton", {1.0f, 1.0f}, {0.0f, 0.0f},
                     {96.0f, 96.0f}, Color(0.2f, 0.2f, 0.22f, 0.9f), "×", 48.0f,
                     [screen] { screen->CloseNativeInterstitial(); });
    TextButton::Make(*screen->nativeInterstitial, "NativeInterstitialVideoButton", {0.5f, 0.0f},
                     {0.0f, 40.0f}, {260.0f, 100.0f}, Color(0.15f, 0.6f, 0.3f, 1.0f), "播放", 44.0f,
                     [screen] { screen->PlayVideo(); });

    screen->nativePatch = MakeView(*node, "NativePatch", {0.5f, 0.5f}, {600.0f, 420.0f});
    TextButton::Make(*screen->nativePatch, "NativePatchCloseButton", {1.0f, 1.0f}, {0.0f, 0.0f},
                     {96.0f, 96.0f}, Color(0.2f, 0.2f, 0.22f, 0.9f), "×", 48.0f,
                     [screen] { screen->CloseNativePatch(); });
    node->SetActive(true);
    return screen;
}

void KVXTestAds::Awake() {
    // A later instance destroys its own node and returns before it touches Instance, so the first
    // one stays registered.
    if (Instance && Instance != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    GetNode().name = NodeName;
    Instance = this;
}

void KVXTestAds::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the pointer to the live instance.
    if (Instance == this) Instance = nullptr;
}

// Views are told apart by address, and a node that is neither the banner nor the interstitial gets
// the patch's index.
int& KVXTestAds::ShownOf(const Node& view) {
    if (&view == nativeBanner) return bannerShown_;
    if (&view == nativeInterstitial) return interstitialShown_;
    return patchShown_;
}

int KVXTestAds::Shown(const Node& view) const {
    return const_cast<KVXTestAds*>(this)->ShownOf(view);
}

void KVXTestAds::Show(Node& view) {
    // The five placeholders give min(4, 5) = 4 choices, and a list cut to two gives 2. An empty
    // list stores -1, so no entry is read and the view opens with the look it already had.
    const int choices = std::min<int>(kPicturesUsed, static_cast<int>(ads.size()));
    int& shown = ShownOf(view);
    shown = choices > 0 ? Random::Presentation().Range(0, choices) : -1;
    if (shown >= 0) {
        Node* picture = view.Find("Picture");
        if (auto* image = picture ? picture->GetComponent<Image>() : nullptr) image->color = ads[shown].color;
        Node* caption = picture ? picture->Find("Caption") : nullptr;
        if (auto* text = caption ? caption->GetComponent<Text>() : nullptr)
            SetText(*text, ads[shown].caption);
    }
    view.SetActive(true);
}

// Landscape: the banner's own size at the bottom centre; portrait: across the bottom edge.
void KVXTestAds::PlaceBanner() {
    auto* rect = nativeBanner->GetComponent<RectTransform>();
    rect->Place({0.5f, 0.0f}, {0.0f, 0.0f}, kBannerSize);
    // Worked out on each show, so a rotation since the last one is taken up. At 1080 x 1920 the
    // anchors span the bottom edge, and a sizeDelta of 0 by 150 means the parent's full width and
    // a height of 150. Equal sides count as portrait.
    if (Screen::height >= Screen::width) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 0.0f};
        rect->sizeDelta = {0.0f, kBannerSize.y};
    }
}

void KVXTestAds::ShowNativeBanner(int /*slot*/) {
    PlaceBanner();
    Show(*nativeBanner);
}

void KVXTestAds::CloseNativeBanner() {
    nativeBanner->SetActive(false);
}

void KVXTestAds::ShowNativeInterstitial(int slot) {
    // Kept for the close button, which has no slot of its own to report.
    param = slot;
    Show(*nativeInterstitial);
}

void KVXTestAds::CloseNativeInterstitial() {
    // Hidden before the callback runs, so a callback that opens another interstitial does not have
    // it hidden again. The slot goes out as text: 3 becomes "3", and a show without a slot reports
    // "-1".
    nativeInterstitial->SetActive(false);
    if (KVXBridge::instance && KVXBridge::instance->NativeInterstitialCloseCallBack)
        KVXBridge::instance->NativeInterstitialCloseCallBack(std::to_string(param));
}

void KVXTestAds::ShowNativePatch(int /*slot*/) {
    Show(*nativePatch);
}

void KVXTestAds::CloseNativePatch() {
    nativePatch->SetActive(false);
}

void KVXTestAds::PlayVideo() {
    Log::Info("播放");
}

void KVXTestAds::Call(const std::string& method, const std::vector<Argument>& arguments) {
    const int slot = SlotOf(arguments);
    // Closing the interstitial by call only hides its view; the close callback is raised by the
    // button's path alone. A method name not matched here goes on with its arguments unchanged, or
    // is dropped when there is no inner SDK.
    if (method == "showNativeBanner")
        ShowNativeBanner(slot);
    else if (method == "closeNativeBanner")
        CloseNativeBanner();
    else if (method == "showNativeInterstitialAd")
        ShowNativeInterstitial(slot);
    else if (method == "closeNativeInterstitialAd")
        nativeInterstitial->SetActive(false);
    else if (method == "showNativePatch")
        ShowNativePatch(slot);
    else if (method == "closeNativePatch")
        CloseNativePatch();
    else if (inner)
        inner->Call(method, arguments);
}

void KVXTestAds::SetMessageReceiver(MessageReceiver receiver) {
    // The views here send nothing to this receiver; without an inner SDK it is not kept.
    if (inner) inner->SetMessageReceiver(std::move(receiver));
}

}  // namespace eh
