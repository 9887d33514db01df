/*
 * Turns the option texts into enum values and builds the advertising nodes under the given parent.
 * The order matters: the simulated SDK comes first, the test screen is created with it, and the
 * manager then takes one of the two as its bridge. Fields are filled in after AddComponent, which
 * works because the parent is still inactive and nothing has woken yet.
 */
#include "game/boot/AdvertisingSetup.h"

#include <stdexcept>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/DesktopChannelSdk.h"
#include "game/ads/Metrica.h"
#include "game/core/AssetWiring.h"
#include "game/ui/KVXTestAds.h"

namespace eh {

Advertising Advertising::Create(Scene& scene, Node* parent, const SharedAssets& assets,
                                const AdPlacements& placements, const LegalLinks& links,
                                const AdvertisingOptions& options) {
    KVXType::Channel channel{};
    // Both names are parsed before any node is created, so a bad option throws without leaving
    // half a setup in the scene.
    if (!TryParse(options.channel, channel))
        throw std::invalid_argument("unknown advertising channel '" + options.channel +
                                    "' (NONE, OPPO, VIVO, XIAOMI, HUAWEI, TOPON, P_233)");
    SimulatedAdOutcome outcome{};
    if (!TryParse(options.outcome, outcome))
        throw std::invalid_argument("unknown advert outcome '" + options.outcome +
                                    "' (complete, close_early, fail, never_load)");
    Advertising ads;
    if (channel != KVXType::Channel::NONE) {
        Node* sdkNode = scene.CreateNode("DesktopAdvertSdk", parent);
        ads.sdk = sdkNode->AddComponent<DesktopChannelSdk>();
        ads.sdk->settings = placements.simulated;
        ads.sdk->outcome = outcome;
        ads.sdk->closesByItself = options.closesByItself;
    }
    if (options.testAds) ads.testAds = KVXTestAds::Create(scene, parent, ads.sdk);
    Node* managerNode = scene.CreateNode("AdManager", parent);
    ads.manager = AddWired<AdManager>(*managerNode, assets);
    ads.manager->channel = channel;
    // The placements, like the legal links below, are held by address and must outlive the
    // manager.
    ads.manager->placements = &placements;
    ads.manager->sdk = ads.sdk;
    // The test screen takes the SDK's place as the manager's bridge, while ads.sdk still points to
    // the simulated one.
    if (ads.testAds) {
        ads.manager->sdk = ads.testAds;
        ads.manager->isTest = true;
    }
    ads.manager->legalLinks = &links;
    Node* metricaNode = scene.CreateNode("Metrica", parent);
    ads.metrica = metricaNode->AddComponent<Metrica>();
    return ads;
}

}  // namespace eh
