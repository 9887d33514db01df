#pragma once

namespace eh {

class DependencyContainer;
class PlayerStorage;
class GameStorage;
class BuildsStorage;
class ResourcesStorage;
class LocationsStorage;
class BoosterStorage;
class EnemiesStorage;
class SoundsStorage;
struct GameData;

// The shared data assets, created once at start-up and handed to every object that holds an `...SO`
// reference. Scene kinds read them from SceneBuilder::assets when they wire their components.
struct SharedAssets {
    DependencyContainer* dependencyContainer = nullptr;
    PlayerStorage* playerStorage = nullptr;
    GameStorage* gameStorage = nullptr;
    BuildsStorage* buildsStorage = nullptr;
    ResourcesStorage* resourcesStorage = nullptr;
    LocationsStorage* locationsStorage = nullptr;
    BoosterStorage* boosterStorage = nullptr;
    EnemiesStorage* enemiesStorage = nullptr;
    SoundsStorage* soundsStorage = nullptr;
    GameData* gameData = nullptr;  // everything loaded from data/config
};

}  // namespace eh
