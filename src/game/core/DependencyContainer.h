#pragma once

#include <vector>

#include "game/core/IBodyFactory.h"
#include "game/core/IHero.h"
#include "game/core/ILocationNavigation.h"
#include "game/core/IMainGates.h"
#include "game/core/ITutorial.h"
#include "game/core/JsonDateTime.h"

namespace eh {

class Joystick;
class CineCameraController;
class PlayerController;
class LocationController;
class EnemiesController;
class LocationZones;
class IMine;
class GlobalTimer;
class TutorialController;
class Camera;
class QuestPuzzle;
class PlayerTutorialArrow;
class Formats;

// The shared service registry. Scene services put themselves here when created and everyone else
// finds them here; slots are overwritten by each new object of their kind and never cleared.
class DependencyContainer {
public:
    // Field names are the registry's own; the elaborated type names keep them usable as types.
    bool InGame = false;
    bool LocationLoaded = false;
    class Joystick* CurrencyJoystick = nullptr;
    class CineCameraController* CameraController = nullptr;
    class PlayerController* PlayerController = nullptr;
    class LocationController* LocationController = nullptr;
    class EnemiesController* EnemiesController = nullptr;
    class LocationZones* CurrencyWorld = nullptr;
    class IMine* Fireplace = nullptr;
    class IMine* MainStorage = nullptr;
    class GlobalTimer* GlobalTimer = nullptr;
    class IMainGates* Gates = nullptr;  // none until the camp has gates: nothing to repair
    bool ShowedDangerousWalls = false;
    bool ShowedDangerousMainBuild = false;
    class TutorialController* TutorialController = nullptr;
    class Camera* MainCamera = nullptr;
    class QuestPuzzle* QuestPuzzle = nullptr;
    class PlayerTutorialArrow* PlayerTutorialArrow = nullptr;
    class Formats* Formats = nullptr;
    JsonDateTime StartLoadingGameSeconds;

    // The joystick with no registered stick counts as at rest; releasing one lets go of a drag.
    bool JoystickAtRest() const;
    void ReleaseJoystick() const;

    // Typed services for the folders below their owners. Each answers with a do-nothing object
    // until the real one registers itself; like the slots above, a new registration overwrites.
    void SetHero(IHero* hero) { hero_ = hero; }
    const IHero& Hero() const;
    void SetTutorial(ITutorial* tutorial) { tutorial_ = tutorial; }
    ITutorial& Tutorial() const;
    void SetBodyFactory(IBodyFactory* factory) { bodyFactory_ = factory; }
    IBodyFactory& BodyFactory() const;
    void SetNavigation(ILocationNavigation* navigation) { navigation_ = navigation; }
    ILocationNavigation& Navigation() const;
    // Drops a service that is going away, but only if it is still the registered one.
    void Forget(const IHero* hero);
    void Forget(const ITutorial* tutorial);
    void Forget(const IBodyFactory* factory);
    void Forget(const ILocationNavigation* navigation);

    // Units one drop step moves from a hero carrying playerCount into something that needs needCount.
    static int GetDropCount(int playerCount, int needCount);
    // n / 5 rounded half to even, times 5.
    static int Round(float n);
    // Reorders in place: for each i, j is drawn from [0, i) (0 when i is 0) and i, j are swapped.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list);

private:
    IHero* hero_ = nullptr;
    ITutorial* tutorial_ = nullptr;
    IBodyFactory* bodyFactory_ = nullptr;
    ILocationNavigation* navigation_ = nullptr;
};

}  // namespace eh

#include "engine/math/Random.h"

namespace eh {
template <class T>
std::vector<T>& DependencyContainer::Shuffle(std::vector<T>& list) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const int j = Random::Range(0, i);
        std::swap(list[i], list[j]);
    }
    return list;
}
}  // namespace eh
