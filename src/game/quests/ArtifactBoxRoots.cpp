/*
 * Ties the box's condition to the Destructed flag of its roots and refreshes the status when they
 * raise MinedAwayAction.
 */
#include "game/quests/ArtifactBoxRoots.h"

#include "engine/runtime/Node.h"
#include "game/quests/BoxRoots.h"
#include "game/quests/KeyBoxUI.h"

namespace eh {

bool ArtifactBoxRoots::ConditionMet() const {
    return BoxRoots && BoxRoots->Destructed;
}

void ArtifactBoxRoots::OnEnable() {
    ArtifactBox::OnEnable();
    if (BoxRoots) BoxRoots->MinedAwayAction.Add(this, [this] { RefreshStatus(); });
}

void ArtifactBoxRoots::OnDisable() {
    ArtifactBox::OnDisable();
    if (BoxRoots) BoxRoots->MinedAwayAction.Remove(this);
}

void ArtifactBoxRoots::LoadChest() {
    ArtifactBox::LoadChest();
    if (keyBoxUI) keyBoxUI->GetNode().SetActive(IsClosed);
    // DestroyAtOnce raises no MinedAwayAction, so restoring the roots here does not run
    // RefreshStatus through the listener.
    if (CanOpen && BoxRoots) BoxRoots->DestroyAtOnce();
}

}  // namespace eh
