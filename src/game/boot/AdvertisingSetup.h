#pragma once

#include <string>

namespace eh {

class AdManager;
class DesktopChannelSdk;
class KVXTestAds;
class Metrica;
class Node;
class Scene;
struct AdPlacements;
struct LegalLinks;
struct SharedAssets;

struct AdvertisingOptions {
    std::string channel = "NONE";      // a KVXType::Channel name
    std::string outcome = "complete";  // a SimulatedAdOutcome name
    bool closesByItself = true;        // nobody taps the advert's close button
    bool testAds = false;              // the channel test screen shows the native adverts
};

// The scene's advertising and analytics objects: the ad manager with its bridge, the simulated SDK
// behind the bridge for any channel but NONE, and the analytics component. Created under `parent`
// while it is inactive; they wake with it.
struct Advertising {
    AdManager* manager = nullptr;
    DesktopChannelSdk* sdk = nullptr;  // none for the channel NONE
    Metrica* metrica = nullptr;
    KVXTestAds* testAds = nullptr;  // only with AdvertisingOptions::testAds

    // Throws std::invalid_argument for an unknown channel or outcome name.
    static Advertising Create(Scene& scene, Node* parent, const SharedAssets& assets,
                              const AdPlacements& placements, const LegalLinks& links,
                              const AdvertisingOptions& options);
};

}  // namespace eh
