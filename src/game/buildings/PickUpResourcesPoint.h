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

    // Moves every stored piece into the hero's backpack; returns the number of flights shown.
    int PickUp();

    // Its presence sphere reports the hero's presence collider stepping on.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace eh
