#pragma once

#include <utility>

#include "engine/runtime/Node.h"
#include "game/core/SharedAssets.h"

namespace eh {

// Gives a component every shared asset it declares. A component declares an asset by having the
// field (`playerStorageSO`, `dependencyContainerSO`, ...) under any spelling the game's classes use;
// the table below is the one place that pairs field names with assets, so the scene kinds and the
// test fixtures cannot wire a component differently.
template <class T>
void WireAssets(T& component, const SharedAssets& assets) {
#define EH_WIRE_ASSET(field, asset) \
    if constexpr (requires { component.field = assets.asset; }) component.field = assets.asset;
    EH_WIRE_ASSET(dependencyContainerSO, dependencyContainer)
    EH_WIRE_ASSET(DependencyContainerSO, dependencyContainer)
    EH_WIRE_ASSET(playerStorageSO, playerStorage)
    EH_WIRE_ASSET(PlayerStorageSO, playerStorage)
    EH_WIRE_ASSET(gameStorageSO, gameStorage)
    EH_WIRE_ASSET(GameStorageSO, gameStorage)
    EH_WIRE_ASSET(buildsStorageSO, buildsStorage)
    EH_WIRE_ASSET(resourcesStorageSO, resourcesStorage)
    EH_WIRE_ASSET(resourceStorageSO, resourcesStorage)
    EH_WIRE_ASSET(locationsStorageSO, locationsStorage)
    EH_WIRE_ASSET(boosterStorageSO, boosterStorage)
    EH_WIRE_ASSET(BoosterStorageSO, boosterStorage)
    EH_WIRE_ASSET(boostersStorageSO, boosterStorage)
    EH_WIRE_ASSET(enemiesStorageSO, enemiesStorage)
    EH_WIRE_ASSET(soundStorageSO, soundsStorage)
#undef EH_WIRE_ASSET
}

// Adds a component to the node and wires its shared assets.
template <class T, class... Args>
T* AddWired(Node& node, const SharedAssets& assets, Args&&... args) {
    T* component = node.AddComponent<T>(std::forward<Args>(args)...);
    WireAssets(*component, assets);
    return component;
}

}  // namespace eh
