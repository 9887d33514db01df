#include "game/buildings/FirePlaceConnector.h"

#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/world/LocationZones.h"

namespace eh {

void FirePlaceConnector::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { Connect(); });
}

void FirePlaceConnector::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
}

void FirePlaceConnector::Connect() {
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    if (location && Fireplace) location->FireplaceBuilds.AddFireplace(ParentStorage, Fireplace);
}

}  // namespace eh
