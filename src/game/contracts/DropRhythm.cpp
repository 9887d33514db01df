/*
 * Moves resources from the hero's inventory into a DropReceiver in timed steps. Start launches Run
 * as a routine on the owner component; Run checks distance, joystick and lock, then calls Step.
 * For each price entry, Step takes units from the inventory, books them on the receiver and
 * launches one flight, whose landing calls DropArrived. Booking happens at departure, so units
 * still in the air are not charged twice.
 */
#include "game/contracts/DropRhythm.h"

#include <algorithm>

#include "engine/runtime/Component.h"
#include "engine/runtime/Node.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/PlayerControllerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void DropRhythm::Start(Component& owner, DropReceiver& receiver) {
    // Must come before owner_ changes, since the old routine has to be stopped on the component
    // that started it. It also keeps one rhythm from running two routines.
    Stop();
    owner_ = &owner;
    routine_ = owner.StartRoutine(Run(&receiver));
}

// A target paid in full inside a step stops the rhythm from its arrival callback; the scheduler
// ends the routine once it is off the call stack.
void DropRhythm::Stop() {
    if (owner_) owner_->StopRoutine(routine_);
}

bool DropRhythm::Running() const {
    return owner_ && owner_->IsRoutineRunning(routine_);
}

Node* DropRhythm::Hero() const {
    if (playerTransform) return playerTransform;
    return dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
}

Node* DropRhythm::PackagePoint() const {
    Node* point = dependencyContainerSO ? dependencyContainerSO->Hero().BackpackPoint() : nullptr;
    // Without a backpack point the flights start from the hero's own node.
    return point ? point : Hero();
}

bool DropRhythm::JoystickAtRest() const {
    // Without an on-screen joystick nothing steers the hero, so it stands still.
    return !dependencyContainerSO || dependencyContainerSO->JoystickAtRest();
}

PlayerInventory* DropRhythm::Inventory() const {
    return InventoryOf(playerStorageSO);
}

float DropRhythm::HeroDistance(const DropReceiver& receiver) const {
    const Node* hero = Hero();
    // With no hero the distance is huge, beyond any leave or pay distance in the presets, so Run
    // ends and nothing is paid.
    return hero ? glm::distance(hero->Position(), receiver.DropReferencePoint()) : 1e9f;
}

bool DropRhythm::HeroCanPay(const DropReceiver& receiver) const {
    return JoystickAtRest() && HeroDistance(receiver) < settings.payDistance;
}

int DropRhythm::BatchSize(int carried, int stillNeeded) const {
    if (carried <= 0 || stillNeeded <= 0) return 0;
    if (!settings.batched) return 1;
    // The cap by `carried` holds whatever GetDropCount returns: a hero carrying 3 never gives more
    // than 3.
    return std::min(DependencyContainer::GetDropCount(carried, stillNeeded), carried);
}

bool DropRhythm::SomethingToPay(const DropReceiver& receiver) const {
    const PlayerInventory* inventory = Inventory();
    if (!inventory) return false;
    for (int i = 0; i < receiver.DropNeedCount(); ++i) {
        const DropNeed need = receiver.DropNeedAt(i);
        if (BatchSize(inventory->GetResourceCount(need.ResourceType), need.stillNeeded) > 0) return true;
    }
    return false;
}

// The inventory and the entry are read afresh for each index, so when two entries ask for the same
// resource the second sees what the first left.
int DropRhythm::Step(DropReceiver& receiver) {
    PlayerInventory* inventory = Inventory();
    if (!inventory) return 0;
    int moved = 0;
    for (int i = 0; i < receiver.DropNeedCount(); ++i) {
        const DropNeed need = receiver.DropNeedAt(i);
        const int count = BatchSize(inventory->GetResourceCount(need.ResourceType), need.stillNeeded);
        // Units are booked only after the inventory has really given them up; a refused drop skips
        // the entry.
        if (count <= 0 || !inventory->DropResource(need.ResourceType, count)) continue;
        // Booking must precede Launch, because without a flight handler Launch calls DropArrived
        // before it returns.
        receiver.BookDrop(i, count);
        Launch(receiver, i, need.ResourceType, count);
        moved += count;
    }
    return moved;
}

void DropRhythm::Launch(DropReceiver& receiver, int index, eh::ResourceType type, int count) {
    DropReceiver* target = &receiver;
    // One flight stands for the whole batch: 5 units give one DropArrived call with count 5. The
    // callback holds a plain pointer, so the receiver must outlive the flight.
    auto arrived = [target, index, count] { target->DropArrived(index, count); };
    const Node* from = PackagePoint();
    const glm::vec3 start = from ? from->Position() : receiver.DropReferencePoint();
    Node* to = receiver.DropFlightTarget();
    switch (settings.flight) {
        case DropFlight::Move:
            // With no subscriber the break leads to the direct arrival below, so the receiver
            // still gets its call.
            if (ResourcePoolControllerEvents::PlayResourceMoveAction.Empty()) break;
            ResourcePoolControllerEvents::PlayResourceMoveAction.Raise(start, to, type, arrived,
                                                                       settings.scaleEnd);
            return;
        case DropFlight::MoveWithJump:
            if (ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Empty()) break;
            ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Raise(start, to, type, arrived,
                                                                               settings.scaleEnd, 0.0f);
            return;
        case DropFlight::MoveDirection:
            if (ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Empty()) break;
            ResourcePoolControllerEvents::PlayResourceMoveDirectionAction.Raise(start, to, type, arrived,
                                                                                settings.scaleEnd);
            return;
    }
    arrived();  // nothing shows flights (tools, tests): the units arrive at once
}

Routine DropRhythm::Run(DropReceiver* receiver) {
    while (HeroDistance(*receiver) < settings.leaveDistance && receiver->DropOpen()) {
        if (HeroCanPay(*receiver)) {
            // The lock matters only when something could be paid. The longer wait then replaces
            // the step, and `continue` checks distance and DropOpen again before the next try.
            if (SomethingToPay(*receiver) && receiver->DropLocked()) {
                co_await RealSeconds(settings.lockedWait);
                continue;
            }
            Step(*receiver);
        }
        // Waits even when the hero could not pay, so the loop keeps polling until he leaves or the
        // receiver closes. At a period of 0.05 s that is at most 20 steps a second.
        co_await RealSeconds(settings.period);
    }
}

}  // namespace eh
