/*
 * Sets up a scene with an ad manager for one channel and records the advert requests made while it
 * lives. Consent tests derive from it and add their own panels and buttons to the scene.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/LegalLinks.h"

namespace eh::test {

// A build of one channel: its ad manager (without any placement or SDK) with the authored legal
// links, and every advert request made.
class ChannelBuild {
public:
    explicit ChannelBuild(KVXType::Channel channel)
        : links(LegalLinks::FromData(DataNode::LoadFile(std::string(EH_DATA_DIR) + "/config/legal.json"))) {
        Time::Reset();
        Log::SetEchoToStderr(false);
        Node* node = scene.CreateNode("AdManager");
        // The node stays inactive until the channel, placements and links are set, so the manager
        // does not start without them.
        node->SetActive(false);
        manager = node->AddComponent<AdManager>();
        manager->channel = channel;
        manager->placements = &placements;
        manager->legalLinks = &links;
        node->SetActive(true);
        AdManager::ADRequestedAction.Add(this, [this](const std::string& key) { requests.push_back(key); });
    }
    ~ChannelBuild() {
        // The event is static and its handler captures this, so it must not outlive the object.
        AdManager::ADRequestedAction.Remove(this);
        Log::SetEchoToStderr(true);
    }
    // A copy would share the manager, which points at this object's own placements and links.
    ChannelBuild(const ChannelBuild&) = delete;
    ChannelBuild& operator=(const ChannelBuild&) = delete;

    // Placements and links are declared before the scene, so they are destroyed after it and the
    // manager's pointers stay valid until it is gone.
    AdPlacements placements;
    LegalLinks links;
    Scene scene;
    AdManager* manager = nullptr;
    std::vector<std::string> requests;
};

}  // namespace eh::test
