#pragma once

#include <functional>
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
    // The same for every monster body the enemy catalogue (config/enemies.json) names, and that each
    // has what the monster code looks up in it: its motion at the root, a "Bone", "Dust" and a hidden
    // "TargetMarker", and for the House its "HeadHorse" and "Blood".
    void CheckEveryEnemyBody(const DataNode& catalogue, Node& parent) const;

private:
    // Builds a body once under `parent` and destroys it again; `check` looks at it first.
    void CheckBody(const DataNode& where, const std::string& name, Node& parent,
                   const std::function<void(Node&)>& check) const;

    std::string contentDir_;
    const SharedAssets& assets_;
};

}  // namespace eh
