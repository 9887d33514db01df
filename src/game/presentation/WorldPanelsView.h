#pragma once

#include <cstddef>

#include "engine/runtime/Component.h"

namespace eh {

class PlayerProperties;
class ResourcesStorage;

// Finds the world objects that show a panel (building upgrade panels, zone price panels, workbench
// signs, drop place markers) and gives each its view. Runs when created and again at every level
// start, so that objects built since are drawn too.
class WorldPanelsView : public Component {
public:
    const ResourcesStorage* catalogue = nullptr;
    const PlayerProperties* properties = nullptr;

    // Attaches the views still missing; returns how many views the scene has now.
    std::size_t AttachAll();
    std::size_t ViewCount() const { return viewCount_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t viewCount_ = 0;
};

}  // namespace eh
