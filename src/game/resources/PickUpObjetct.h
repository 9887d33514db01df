/*
 * Base for pick-ups: a subclass overrides PickUp and calls Destruct and FreeResourcePoint when it
 * chooses, so hiding and slot release can lie apart in time.
 */
#pragma once

#include <functional>

#include "engine/runtime/Component.h"

namespace eh {

class PlayerStorage;
class Collider;
class Node;
struct ResourcePoint;

// A thing lying in the world that the hero picks up by touching it.
class PickUpObjetct : public Component {
public:
    PlayerStorage* playerStorageSO = nullptr;
    bool canPickUp = true;
    Collider* Trigger = nullptr;
    // Points into the stack's own list of slots and is set through Config; null for a pick-up
    // outside a stack.
    ResourcePoint* currencyResourcePoint = nullptr;
    std::function<void()> TakeKeyAction;

    bool CanPickUp() const { return canPickUp; }
    void SetCanPickUp(bool value) { canPickUp = value; }

    virtual void PickUp(Node* pointPickUp);
    void Config(ResourcePoint* point) { currencyResourcePoint = point; }
    void Destruct();
    void UpdateTriger();

    void Awake() override;

protected:
    void FreeResourcePoint();

private:
    Routine RefreshTrigger();
    bool refreshStarted_ = false;
};

}  // namespace eh
