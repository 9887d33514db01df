#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "game/contracts/IMine.h"

namespace eh {

class GameStorage;
class DependencyContainer;
class HeroStats;
class Collider;

// The healing spot of a fireplace building: the hero and survivors who stand in its volume with
// less than full health are healed on the balance's rhythm while the building is built. A place the
// hero stands at, not a mine: it yields nothing.
class Fireplace : public Component, public IMine {
public:
    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    // The ring on the ground that shows where the fire heals; shown while the building is built.
    Node* healCircle = nullptr;

    std::vector<HeroStats*> players;

    // Counts of the run, for the run report: the heals given and the health they restored.
    int healsGiven = 0;
    int healthGiven = 0;

    static constexpr float kHealDistance = 3.0f;

    void StartFireplaceWork();
    bool Built() const;
    float HealSeconds() const;
    int HealAmount() const;

    int StartMine(int, Node*, bool) override { return 0; }
    void Destruct() override {}
    void Restore() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

private:
    bool InGame() const;
    void HealTick();
    void Heal(HeroStats& member);
    void ShowCircle();
    Routine HealRoutine();

    RoutineHandle healRoutine_;
};

}  // namespace eh
