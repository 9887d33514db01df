#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Routine.h"
#include "game/core/Enums.h"

namespace eh {

class Component;
class DependencyContainer;
class PlayerStorage;
class PlayerInventory;
class Node;

// One price entry as the drop rhythm sees it.
struct DropNeed {
    eh::ResourceType ResourceType = eh::ResourceType::None;
    int stillNeeded = 0;  // 0 or below: nothing more is taken for this entry
};

// What the shared drop rhythm asks of the thing the hero pays into.
class DropReceiver {
public:
    virtual ~DropReceiver() = default;
    // The point the hero's distance is measured from (price bar, drop point).
    virtual glm::vec3 DropReferencePoint() const = 0;
    // Where the flying units go.
    virtual Node* DropFlightTarget() = 0;
    virtual int DropNeedCount() const = 0;
    virtual DropNeed DropNeedAt(int index) const = 0;
    // The units have left the backpack: book them on the entry at once.
    virtual void BookDrop(int index, int count) = 0;
    // The flying model of those units has arrived.
    virtual void DropArrived(int /*index*/, int /*count*/) {}
    // A closed build lock: a step that would move something waits instead.
    virtual bool DropLocked() const { return false; }
    // The routine ends by itself once this turns false (paid, panel hidden).
    virtual bool DropOpen() const { return true; }
};

enum class DropFlight { Move, MoveWithJump, MoveDirection };

struct DropRhythmSettings {
    float leaveDistance = 5.0f;  // the routine ends when the hero is this far or farther
    float payDistance = 2.0f;    // units move only while the hero is closer than this
    float period = 0.05f;        // real seconds between steps
    bool batched = true;         // GetDropCount units per entry and step; otherwise 1
    float lockedWait = 0.7f;
    DropFlight flight = DropFlight::MoveDirection;
    bool scaleEnd = true;

    // Zones, cage and column quests.
    static DropRhythmSettings Price() { return {}; }
    // Traps, fence repairers, stands: one unit per entry and step.
    static DropRhythmSettings Pieces() {
        return {5.0f, 2.0f, 0.05f, false, 0.7f, DropFlight::MoveWithJump, false};
    }
    // Workbench inputs: one unit every 0.01 s while the hero is within 2 units.
    static DropRhythmSettings Workbench() {
        return {2.0f, 2.0f, 0.01f, false, 0.7f, DropFlight::MoveWithJump, false};
    }
};

// The rhythm every drop routine shares: the player walks in, lets go of the joystick, and the
// backpack empties into the target step by step. Owned by the target's component, whose routine
// list runs it, so that disabling the target stops it too.
class DropRhythm {
public:
    DropRhythmSettings settings;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // The hero's node; the registered hero's when not set.
    Node* playerTransform = nullptr;

    // Stops a running routine and starts a new one; its first step runs at once.
    void Start(Component& owner, DropReceiver& receiver);
    void Stop();
    bool Running() const;

    // One step: moves what the hero can pay now, whatever the distance and the joystick say.
    // Returns the units moved.
    int Step(DropReceiver& receiver);
    // The hero stands close enough with the joystick at rest.
    bool HeroCanPay(const DropReceiver& receiver) const;
    float HeroDistance(const DropReceiver& receiver) const;
    // Units one step takes of an entry from a hero carrying `carried`.
    int BatchSize(int carried, int stillNeeded) const;

private:
    Routine Run(DropReceiver* receiver);
    Node* Hero() const;
    Node* PackagePoint() const;
    bool JoystickAtRest() const;
    PlayerInventory* Inventory() const;
    bool SomethingToPay(const DropReceiver& receiver) const;
    void Launch(DropReceiver& receiver, int index, eh::ResourceType type, int count);

    Component* owner_ = nullptr;
    RoutineHandle routine_;
};

}  // namespace eh
