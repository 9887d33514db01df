/*
 * Hides the pick-up's node when it is taken and releases the stack slot it sits in, if it has one.
 */
#include "game/resources/PickUpObjetct.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/resources/ResourcePoint.h"

namespace eh {

void PickUpObjetct::Awake() {
    if (!Trigger) Trigger = GetNode().GetComponent<Collider>();
}

void PickUpObjetct::FreeResourcePoint() {
    if (currencyResourcePoint) currencyResourcePoint->Hide();
}

void PickUpObjetct::PickUp(Node*) {
    if (!canPickUp) return;
    Destruct();
    FreeResourcePoint();
}

void PickUpObjetct::Destruct() {
    GetNode().SetActive(false);
}

// Switches the trigger off for 0.1 seconds and on again; the flag is set once and not cleared, so
// later calls do nothing.
void PickUpObjetct::UpdateTriger() {
    if (refreshStarted_ || !GetNode().ActiveInHierarchy()) return;
    refreshStarted_ = true;
    StartRoutine(RefreshTrigger());
}

Routine PickUpObjetct::RefreshTrigger() {
    if (Trigger) Trigger->SetEnabled(false);
    co_await Seconds(0.1f);
    if (Trigger) Trigger->SetEnabled(true);
}

}  // namespace eh
