#pragma once

#include <string>

#include "engine/storage/DataNode.h"
#include "game/core/IBodyFactory.h"
#include "game/core/SharedAssets.h"

namespace eh {

// Builds buildings' level bodies from data/templates with the app's own shared assets.
class BodyFactory final : public IBodyFactory {
public:
    BodyFactory(std::string contentDir, const SharedAssets& assets);

    Node* CreateBody(const std::string& templateName, Node* parent) override;

    // Builds, once and out of sight under `parent` (an inactive node), every body the building
    // catalogue (config/builds.json) names, so that a missing or broken body template stops start-up
    // instead of leaving a building without its body in play. Throws DataError; a missing template
    // is named at the catalogue's entry.
    void CheckEveryBody(const DataNode& catalogue, Node& parent) const;

private:
    std::string contentDir_;
    const SharedAssets& assets_;
};

}  // namespace eh
