#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class DependencyContainer;
class LocationsStorage;
class LocationZones;
class Zone;
class Node;

// Answers a request to generate a world by making the scene's location of that world current.
class LocationController : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    LocationsStorage* locationsStorageSO = nullptr;
    Node* HeroZoneTransformPoint = nullptr;
    Node* SpearParentContainer = nullptr;
    LocationZones* locationZones = nullptr;
    std::vector<Zone*> hubZones;
    int LoadedBuilds = 0;

    // Every world has its own authored location in the scene; the one generated is active, the
    // others are switched off.
    std::vector<LocationZones*> locations;

    void Awake() override;

    // Returns false (and logs) when the catalogue has no set for the world or the scene no location.
    bool GenerateWorld(WorldType worldType, const std::function<void(LocationZones*)>& callback);
    bool PointInHeroIsland(const glm::vec3& point, float deltaDistance);
};

}  // namespace eh
