#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/Color.h"
#include "game/ads/ChannelSdk.h"

namespace eh {

class Image;
class Node;
class Scene;
class Text;

// A placeholder for one advert picture: its colour and its caption.
struct TestAdImage {
    Color color;
    std::string caption;
};

// The channel test screen, used only when the adverts are tested: it stands in for the native
// adverts of the channel's SDK with placeholder views of a native banner, a native interstitial and
// a native patch, and passes every other call on to the SDK behind it. One lives at a time; a second
// destroys itself.
class KVXTestAds : public Component, public ChannelSdk {
public:
    static constexpr const char* NodeName = "KVXTestAds";
    static inline KVXTestAds* Instance = nullptr;

    // The pictures a view shows; each show picks one of the first four.
    std::vector<TestAdImage> ads;
    ChannelSdk* inner = nullptr;  // the SDK for everything but the native adverts

    Node* nativeBanner = nullptr;
    Node* nativeInterstitial = nullptr;
    Node* nativePatch = nullptr;
    int param = -1;  // the slot of the native interstitial on screen

    // Builds the test screen and its views on a node of its own under `parent` (none: the root).
    static KVXTestAds* Create(Scene& scene, Node* parent, ChannelSdk* inner);

    void ShowNativeBanner(int slot);
    void CloseNativeBanner();
    void ShowNativeInterstitial(int slot);
    // The close button: tells the ad manager that the slot's native interstitial was closed.
    void CloseNativeInterstitial();
    void ShowNativePatch(int slot);
    void CloseNativePatch();
    void PlayVideo();
    // The index in `ads` of the picture a view shows.
    int Shown(const Node& view) const;

    void Call(const std::string& method, const std::vector<Argument>& arguments) override;
    void SetMessageReceiver(MessageReceiver receiver) override;

    void Awake() override;
    void OnDestroy() override;

private:
    int& ShownOf(const Node& view);
    void Show(Node& view);
    void PlaceBanner();

    int bannerShown_ = -1, interstitialShown_ = -1, patchShown_ = -1;
};

}  // namespace eh
