/*
 * Turns the hero's trigger contacts into game actions. UpdateTrigger starts a routine that keeps
 * switching the collider off and on while the game runs, and each contact reported lands in
 * OnTriggerEnter, which picks an action by the node's tag and then looks the collider up among the
 * location's drops. OnTriggerExit ends what a drop began.
 */
#include "game/hero/PlayerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IDrop.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Tags.h"
#include "game/hero/PlayerController.h"
#include "game/resources/PickUpObjetct.h"
#include "game/world/LocationZones.h"

namespace eh {

bool PlayerTrigger::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

void PlayerTrigger::Awake() {
    if (!trigger) trigger = GetNode().GetComponent<Collider>();
}

void PlayerTrigger::UpdateTrigger() {
    // The previous pulse is stopped first, so repeated calls leave one routine toggling the
    // collider.
    StopRoutine(refresh_);
    refresh_ = StartRoutine(RefreshRoutine());
}

Routine PlayerTrigger::RefreshRoutine() {
    while (InGame()) {
        if (trigger) trigger->SetEnabled(true);
        co_await RealSeconds(0.1f);
        // The game may have ended during the wait; the volume is then left disabled until
        // UpdateTrigger is called again.
        if (!InGame()) {
            if (trigger) trigger->SetEnabled(false);
            co_return;
        }
        if (trigger) {
            trigger->SetEnabled(false);
            trigger->SetEnabled(true);
        }
    }
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (!InGame()) return;
    PlayerController* hero = dependencyContainerSO->PlayerController;
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    const Node& node = other.GetNode();
    // The pulse can report the same mine repeatedly; requiring an empty PlayerTarget keeps mining
    // from being restarted.
    if (node.tag == Tags::Mine() && hero && !hero->PlayerTarget) {
        IMine* mine = location ? location->MineObjects.GetMineObject(&other) : nullptr;
        if (mine && mine->ResourceTransform && mine->ResourceTransform->ActiveInHierarchy() &&
            !mine->Destructed) {
            hero->PlayerTarget = mine;
            hero->StartMine();
        }
    } else if (node.tag == Tags::PickUp()) {
        if (auto* pickUp = node.GetComponent<PickUpObjetct>(); pickUp && hero)
            pickUp->PickUp(hero->PackagePoint);
    }
    if (location)
        if (IDrop* drop = location->DropObjects.GetDropObject(&other)) drop->StartDrop();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    // InGame is not asked here, so a drop can still be stopped after play has ended.
    if (!dependencyContainerSO || !dependencyContainerSO->CurrencyWorld) return;
    if (IDrop* drop = dependencyContainerSO->CurrencyWorld->DropObjects.GetDropObject(&other))
        drop->StopDrop();
}

}  // namespace eh
