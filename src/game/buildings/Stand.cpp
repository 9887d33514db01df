/*
 * Runs a pedestal that takes the hero's fire artifacts one by one. The routine begun by StartDrop
 * polls the hero's distance and joystick, then TakePiece raises a column, LaunchPiece removes the
 * piece from the inventory and PieceLanded counts, saves and redraws it. `inDrop` and
 * `pieceOnItsWay_` keep a second piece from starting before the first has landed. The collected
 * total, restored by LoadStand, decides which columns, ice stage and colliders are shown.
 */
#include "game/buildings/Stand.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/ArtifactPoint.h"
#include "game/contracts/StatusBar.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/IHero.h"
#include "game/core/ITutorial.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

void Stand::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { LoadStand(); });
    // A stand whose zone opens in play wakes after the player's record was read.
    if (dependencyContainerSO && dependencyContainerSO->LocationLoaded && playerStorageSO &&
        playerStorageSO->concretePlayerData)
        LoadStand();
}

// Stops the polling only: a piece already flying still lands and is counted, since its callback
// looks at nothing but `alive_`.
void Stand::OnDisable() {
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    StopDrop();
}

// Callbacks test the flag's value as well as its lifetime, so they go quiet from here on, even
// before the member itself is destroyed.
void Stand::OnDestroy() {
    *alive_ = false;
}

// ---------------------------------------------------------------- where it stands

LocationZones* Stand::Location() const {
    return LocationZones::LocationOf(GetNode(), dependencyContainerSO);
}

// Loading and saving both go through this, so they reach the same world's record.
WorldType Stand::RecordWorld() const {
    const LocationZones* location = Location();
    return location ? location->WorldType : worldType;
}

Node* Stand::Hero() const {
    return dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
}

// Distances are measured from the price bar when there is one, so the hero pays standing at the
// bar and not at the pedestal.
glm::vec3 Stand::ReferencePoint() const {
    return statusBar ? statusBar->GetNode().Position() : GetNode().Position();
}

float Stand::HeroDistance() const {
    const Node* hero = Hero();
    // Without a hero the distance is far beyond kLeaveDistance, which ends the drop routine at its
    // first check.
    return hero ? glm::distance(hero->Position(), ReferencePoint()) : 1e9f;
}

bool Stand::JoystickAtRest() const {
    return !dependencyContainerSO || dependencyContainerSO->JoystickAtRest();
}

PlayerInventory* Stand::Inventory() const {
    return InventoryOf(playerStorageSO);
}

int Stand::CollectedArtifacts() const {
    int collected = 0;
    for (const InventoryResourceBuild& need : Resources.inventoryItems)
        if (need.ResourceType == ResourceType::FireArtifact) collected += need.CollectedCount;
    return collected;
}

// ---------------------------------------------------------------- loading and saving

void Stand::LoadStand() {
    Init();
    if (PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr) {
        const WorldStand& saved =
            record->GetCurrencyWorld(RecordWorld()).WorldStands.GetStandData(StandIndex);
        IsCompleted = saved.IsCompleted;
        for (const InventoryResourceBuild& copy : saved.Resources.inventoryItems)
            for (InventoryResourceBuild& need : Resources.inventoryItems)
                if (need.ResourceType == copy.ResourceType) {
                    // Clamped because the record may hold more than the stand now asks for: a
                    // saved 5 against a Count of 3 loads as 3. Saved kinds with no matching
                    // requirement are skipped.
                    need.CollectedCount = std::clamp(copy.CollectedCount, 0, need.Count);
                    break;
                }
    }
    if (weaponPickUp) weaponPickUp->SetActive(!IsCompleted);
    UpdateArtifacts();
    LoadIceCube();
    ShowPoints(CollectedArtifacts());
    if (CollectedArtifacts() > 0) CompleteTutorialTarget();
    RefreshBar();
}

void Stand::Init() {
    if (LocationZones* location = Location(); location && dropTrigger)
        location->DropObjects.AddDropObject(this, dropTrigger);
}

void Stand::SaveStand() {
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!record) return;
    record->GetCurrencyWorld(RecordWorld())
        .WorldStands.UpdateData(StandIndex, IsCompleted, Resources.inventoryItems);
    playerStorageSO->SavePlayer();
}

void Stand::ChangeCompleteStatus(bool complete) {
    // Set before UpdateArtifacts, which switches the weapon's trigger off for a completed stand.
    IsCompleted = complete;
    if (complete) StopDrop();
    UpdateArtifacts();
    SaveStand();
}

// ---------------------------------------------------------------- looks

void Stand::ShowPoints(int collected) {
    // Points fill in index order: with 2 collected, points 0 and 1 rise and show their artifact,
    // the rest sink and hide it.
    for (int i = 0; i < PointCount(); ++i) {
        ArtifactPoint* point = artifactPoints[static_cast<std::size_t>(i)];
        if (!point) continue;
        if (i < collected)
            point->SlowUp([point] {
                point->Show();
                point->ShowGlow(true);
            });
        else
            point->SlowDown([point] {
                point->Hide();
                point->ShowGlow(false);
            });
    }
    if (collected > PointCount() - 1) ShowGround(false);
}

void Stand::ShowGround(bool show) {
    if (statusBarGround && statusBarGround->ActiveSelf() != show) statusBarGround->SetActive(show);
}

void Stand::RefreshBar() {
    if (statusBar) statusBar->UpdateBar(Resources, 0);
}

void Stand::CompleteTutorialTarget() {
    if (tutorialTarget && dependencyContainerSO)
        dependencyContainerSO->Tutorial().CompleteTarget(tutorialTarget, true);
}

int Stand::ShownIceStage() const {
    for (std::size_t i = 0; i < iceCubeLevels.size(); ++i)
        if (iceCubeLevels[i].MainObject && iceCubeLevels[i].MainObject->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void Stand::LoadIceCube() {
    const int collected = CollectedArtifacts();
    if (iceCubeFirstLevel) iceCubeFirstLevel->SetActive(collected == 0);
    if (!iceCubeLevels.empty()) {
        // Must be read before the loop below hides the stages. When the whole block was showing
        // the result is -1, which max turns into stage 0, so the particles play at that stage's
        // first piece.
        const int shown = ShownIceStage();
        const IceCubeLevel& melting = iceCubeLevels[static_cast<std::size_t>(std::max(shown, 0))];
        if (!melting.Pieces.empty() && melting.Pieces.front())
            ParticleControllerEvents::PlayParticleAction.Raise(melting.Pieces.front()->Position(),
                                                               ParticleType::StandLevelDown);
    }
    for (IceCubeLevel& stage : iceCubeLevels) {
        if (stage.MainObject) stage.MainObject->SetActive(false);
        for (Node* piece : stage.Pieces)
            if (piece) piece->SetActive(false);
    }
    // With 3 points and 2 stages, 1 collected shows stage 0, 2 shows stage 1, and 3 gives index 2,
    // past the end, so no ice is left.
    const int stage = collected - 1;
    if (collected > 0 && stage < static_cast<int>(iceCubeLevels.size()))
        if (Node* main = iceCubeLevels[static_cast<std::size_t>(stage)].MainObject) main->SetActive(true);
    UpdateArtifacts();
}

// Exactly one of the two bodies is active afterwards, and the weapon can be touched only between
// opening and completion.
void Stand::UpdateArtifacts() {
    const bool open = CollectedArtifacts() == PointCount();
    if (colliderOpened) colliderOpened->SetActive(open);
    if (colliderClosed) colliderClosed->SetActive(!open);
    if (weaponTrigger) weaponTrigger->SetEnabled(open && !IsCompleted);
}

// ---------------------------------------------------------------- the drop

void Stand::StartDrop() {
    if (IsCompleted || inDrop || !node() || !GetNode().ActiveInHierarchy()) return;
    // A new contact replaces a running routine, so two never poll at once.
    StopRoutine(dropRoutine_);
    dropRoutine_ = StartRoutine(DropRoutine());
}

// Leaves `pieceOnItsWay_` alone on purpose: a routine restarted during a flight must still wait
// for that landing.
void Stand::StopDrop() {
    StopRoutine(dropRoutine_);
    inDrop = false;
}

bool Stand::DropRunning() const {
    return IsRoutineRunning(dropRoutine_);
}

Routine Stand::DropRoutine() {
    while (true) {
        // Between 2 and 5 units the routine keeps polling without taking anything, so a small step
        // away from the bar does not end the drop.
        if (HeroDistance() >= kLeaveDistance) {
            StopDrop();
            co_return;
        }
        const bool canTake = JoystickAtRest() && !inDrop && !pieceOnItsWay_ && HeroDistance() < kPayDistance;
        PlayerInventory* inventory = canTake ? Inventory() : nullptr;
        int total = 0;
        for (std::size_t i = 0; inventory && i < Resources.inventoryItems.size(); ++i) {
            const eh::ResourceType type = Resources.inventoryItems[i].ResourceType;
            // Count is the full price, not what remains; a stand that is already full is caught in
            // TakePiece.
            const int count = Resources.inventoryItems[i].Count;
            total += count;
            if (count < 1) {
                if (total == 0) ShowGround(false);
                continue;
            }
            ShowGround(true);
            const InventoryItem* carried = inventory->Find(type);
            if (!carried) continue;
            // An item that is listed but used up slows the polling to 0.7 s; a kind not listed at
            // all is passed over at once.
            if (carried->Count <= 0) {
                co_await RealSeconds(kEmptyWaitSeconds);
                continue;
            }
            TakePiece(static_cast<int>(i));
            // One piece per pass at most, from the first requirement the hero can serve.
            break;
        }
        co_await RealSeconds(kStepSeconds);
    }
}

void Stand::TakePiece(int requirement) {
    inDrop = true;
    // The collected count doubles as the index of the next free point: with 3 points, 2 collected
    // fills point 2, and 3 collected finds none left and closes the drop.
    const int next = CollectedArtifacts();
    if (next > PointCount() - 1) {
        ShowGround(false);
        StopDrop();
        SaveStand();
        return;
    }
    ArtifactPoint* point = artifactPoints[static_cast<std::size_t>(next)];
    // Set before LaunchPiece can run, because without a flight listener the piece lands inside
    // that call and clears the flag; setting it later would block all further pieces.
    pieceOnItsWay_ = true;
    if (!point) {
        LaunchPiece(requirement, next);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    point->SlowUp([this, alive, requirement, next] {
        if (!alive.expired() && *alive.lock()) LaunchPiece(requirement, next);
    });
}

void Stand::LaunchPiece(int requirement, int point) {
    const eh::ResourceType type =
        Resources.inventoryItems[static_cast<std::size_t>(requirement)].ResourceType;
    PlayerInventory* inventory = Inventory();
    // The hero may have lost the piece while the column rose.
    if (!inventory || inventory->GetResourceCount(type) < 1 || !inventory->DropResource(type, 1)) {
        // Nothing was taken, so both flags are released and the routine may try again on its next
        // pass.
        pieceOnItsWay_ = false;
        inDrop = false;
        return;
    }
    ArtifactPoint* target = artifactPoints[static_cast<std::size_t>(point)];
    // Aims at the artifact on the column, then at the point itself, then at the stand.
    Node* to = target && target->Artifact ? target->Artifact : (target ? &target->GetNode() : &GetNode());
    const Node* from = dependencyContainerSO ? dependencyContainerSO->Hero().BackpackPoint() : nullptr;
    const glm::vec3 start = from ? from->Position() : ReferencePoint();
    std::weak_ptr<bool> alive = alive_;
    auto landed = [this, alive, requirement, point] {
        if (!alive.expired() && *alive.lock()) PieceLanded(requirement, point);
    };
    if (ResourcePoolControllerEvents::PlayResourceMoveAction.Empty()) {
        landed();  // nothing shows flights (tests, tools): the piece is there at once
        return;
    }
    ResourcePoolControllerEvents::PlayResourceMoveAction.Raise(start, to, type, landed, true);
}

void Stand::PieceLanded(int requirement, int point) {
    pieceOnItsWay_ = false;
    if (ArtifactPoint* target = artifactPoints[static_cast<std::size_t>(point)]) {
        target->Show();
        target->ShowGlow(true);
    }
    inDrop = false;
    CompleteTutorialTarget();
    InventoryResourceBuild& need = Resources.inventoryItems[static_cast<std::size_t>(requirement)];
    // Counted before the bar, the record and the ice are refreshed, as all three read this number.
    need.CollectedCount = std::min(need.CollectedCount + 1, need.Count);
    RefreshBar();
    SaveStand();
    LoadIceCube();
    // Once the price is paid the routine ends itself here; the bar's own flag decides when there
    // is a bar, otherwise the requirements do.
    if (statusBar ? statusBar->EmptyResources : IsEmptyEntry(Resources)) StopDrop();
}

}  // namespace eh
