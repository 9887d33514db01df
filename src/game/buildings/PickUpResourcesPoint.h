#pragma once

#include "engine/runtime/Component.h"

namespace eh {

class PlayerStorage;
class DependencyContainer;
class MainStorageUnloading;

// The step next to a main storage: the hero takes everything stored at once.
class PickUpResourcesPoint : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    MainStorageUnloading* mainStorageUnloading = nullptr;
    // Until a physics volume reports the hero, the point watches the hero's distance.
    float radius = 1.0f;
    bool watchDistance = true;

    // Moves every stored piece into the hero's backpack; returns the number of flights shown.
    int PickUp();

    void OnTriggerEnter(Collider& other) override;
    void FixedUpdate() override;

private:
    bool heroOnPoint_ = false;
};

}  // namespace eh
