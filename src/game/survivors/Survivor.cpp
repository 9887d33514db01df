/*
 * Runs a camp worker as a three-state loop (mine, haul the load home, wait), with walking, turning
 * and striking layered on top. The scenario routine calls StateStep every 0.3 s to choose
 * agentTarget; LateUpdate steers the agent towards it, and the mining routine strikes at mines of
 * its kind. These parts share agentTarget and survivorState, so a routine has to look at them
 * again after a wait. A full backpack or the worker interface can also change the state, and
 * ChangeState drops the target each time. StartSurvivour has to succeed before the loop runs.
 */
#include "game/survivors/Survivor.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/hero/AnimationController.h"
#include "game/resources/MineDetector.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerStorage.h"
#include "game/survivors/SurvivorInventory.h"
#include "game/survivors/SurvivorStats.h"
#include "game/world/LocationZones.h"

namespace eh {

// Returns whatever the survivor is heading for, which is its storage while it unloads, so a result
// is not proof that a mine is taken.
IMine* TargetOfSurvivor(const Survivor* survivor) {
    return survivor ? survivor->GetAgentTarget() : nullptr;
}

namespace {

constexpr float kTurnDistance = 3.0f;
constexpr float kTurnDegreesPerSecond = 650.0f;
// Lowest animation value while the agent moves at all, so a slow walk does not blend into standing
// still.
constexpr float kWalkingFloor = 0.6f;

}  // namespace

// ---------------------------------------------------------------- life cycle

void Survivor::OnEnable() {
    // Both subscriptions are keyed by this, which is how OnDisable finds and removes them; the
    // lambdas hold a bare pointer and must not outlive the survivor.
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartSurvivour(); });
    GameManagerEvents::ChangeEquipmentAction.Add(this, [this](int level) { RefreshSkin(level); });
}

void Survivor::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    GameManagerEvents::ChangeEquipmentAction.Remove(this);
    // Empty handles make ScenarioRunning false, and that is what lets LateUpdate start the loop
    // again once the survivor is back.
    scenario_ = {};
    mining_ = {};
    // The agent loses its path with the node: the next move asks for it again.
    destinationSet_ = false;
}

bool Survivor::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

HeroStats* Survivor::PlayerStats() const {
    return survivorStats;
}

// Hands out the live backpack, so changes by the caller take effect here. There is no null check:
// survivorInventory must be set.
PlayerInventory& Survivor::WorkerInventory() {
    return survivorInventory->Items();
}

// Adds to the run report alone; taking the pieces out of the backpack is a separate step.
void Survivor::Unloaded(eh::ResourceType, int count) {
    unloadedCount += count;
}

void Survivor::Lost(eh::ResourceType, int count) {
    lostCount += count;
}

void Survivor::StartSurvivour() {
    if (!dependencyContainerSO || !dependencyContainerSO->LocationController) return;
    if (!node() || !GetNode().ActiveInHierarchy()) return;
    EnableToolTrail(false);
    RefreshSkin(EquipmentLevel());
    if (survivorStats) survivorStats->Config();
    // A tool already in hand survives a restart. ChangeTools turns a mining resource of None into
    // Wood.
    if (HeroToolType == eh::HeroToolType::None) ChangeTools(miningResource);
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    // The storage is looked up again on each start. If there is none, or it is of another type,
    // the pointer is null and StackFull then reports every stack as full.
    mainStorageUnloading =
        location ? dynamic_cast<MainStorageUnloading*>(location->Storages.GetStorage(targetStorage))
                 : nullptr;
    // The old loop has to stop first, otherwise two loops would step the same state.
    StopRoutine(scenario_);
    scenario_ = StartRoutine(Scenario());
}

Routine Survivor::Scenario() {
    // Goes back to the parent's origin. The agent is switched off next and the remembered goal is
    // dropped, since a path from the old place no longer fits.
    GetNode().SetLocalPosition(glm::vec3(0.0f));
    if (agent) agent->SetAgentEnabled(false);
    destinationSet_ = false;
    // The container is used without a check because StartSurvivour, which starts this routine, has
    // already tested it.
    if (LocationZones* location = dependencyContainerSO->CurrencyWorld) {
        location->SurvivorsLocation.targetOf = &TargetOfSurvivor;
        location->SurvivorsLocation.AddSurvivor(this);
    }
    co_await RealSeconds(1.5f);
    if (mineDetector) mineDetector->StartCheck();
    while (true) {
        if (InGame() && GetNode().ActiveInHierarchy()) {
            // Covers the agent switched off above, and is repeated on each pass in case it was
            // switched off since.
            if (agent && !agent->IsAgentEnabled()) agent->SetAgentEnabled(true);
            StateStep();
            co_await RealSeconds(kStatePeriod);
        } else {
            co_await RealSeconds(0.5f);
        }
    }
}

// ---------------------------------------------------------------- the state loop

void Survivor::ChangeState(SurvivorState state) {
    // The old target belongs to the old state: a mine is no use on the way home. The next
    // StateStep picks a new one, so the survivor has no goal for up to one period.
    agentTarget = nullptr;
    destinationSet_ = false;
    survivorState = state;
    ShowLoad();
}

void Survivor::StateStep() {
    switch (survivorState) {
        case SurvivorState::Mine:
            SurvivorMine();
            break;
        case SurvivorState::Fireplace:
            SurvivorFireplace();
            break;
        case SurvivorState::UnLoading:
            SurvivorUnLoading();
            break;
    }
    ShowLoad();
}

// A missing storage counts as full, which keeps the survivor from gathering its main resource with
// nowhere to bring it.
bool Survivor::StackFull(ResourceType resourceType) const {
    return !mainStorageUnloading || mainStorageUnloading->IsFullStack(resourceType);
}

IMine* Survivor::FindMine(ResourceType resourceType) const {
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    // None is the normal value for a survivor without a second resource, so it simply finds
    // nothing.
    if (!location || resourceType == ResourceType::None) return nullptr;
    return location->MineObjects.GetMineObjectForSurvivor(GetNode().Position(), resourceType, agent);
}

// Keeps the current mine from pass to pass and searches only when there is none. The main resource
// comes first; the second is tried when the main stack is full or has no mine to offer.
void Survivor::SurvivorMine() {
    if (!agentTarget) {
        IMine* found = StackFull(miningResource) ? nullptr : FindMine(miningResource);
        if (!found) found = FindMine(secondMiningResource);
        agentTarget = found;
        destinationSet_ = false;
    }
    // With nothing left to mine, a partial load is still worth bringing home; an empty backpack
    // means waiting at the fireplace state.
    if (!agentTarget) {
        ChangeState(survivorInventory && !survivorInventory->IsEmpty() ? SurvivorState::UnLoading
                                                                       : SurvivorState::Fireplace);
        return;
    }
    // A used-up mine is only let go here; the search for another follows on the next pass, 0.3 s
    // later.
    if (agentTarget->Destructed) {
        agentTarget = nullptr;
        destinationSet_ = false;
    }
}

// Holds no target, so MoveStep leaves the agent alone. Each pass asks again whether a resource has
// both room in the storage and a mine. The mine found is not kept, because ChangeState clears the
// target and SurvivorMine searches for itself.
void Survivor::SurvivorFireplace() {
    agentTarget = nullptr;
    destinationSet_ = false;
    const bool first = !StackFull(miningResource) && FindMine(miningResource);
    const bool second = !first && !StackFull(secondMiningResource) && FindMine(secondMiningResource);
    if (first || second) ChangeState(SurvivorState::Mine);
}

// Makes the storage the walking goal and holds it until the backpack is empty. An absent backpack
// counts as empty, so the state cannot get stuck.
void Survivor::SurvivorUnLoading() {
    if (!agentTarget) {
        LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
        agentTarget = location ? location->Storages.GetStorage(targetStorage) : nullptr;
        destinationSet_ = false;
    }
    if (!survivorInventory || survivorInventory->TotalCount() <= 0) ChangeState(SurvivorState::Mine);
}

// ---------------------------------------------------------------- moving

void Survivor::LateUpdate() {
    if (!InGame()) return;
    // Catches a survivor that appears after the level start event, or whose handle OnDisable
    // cleared. StartSurvivour may still return early, and then this tries again on the next call.
    if (!ScenarioRunning()) StartSurvivour();
    MoveStep();
    Animate();
    // Runs after MoveStep and only while mining, so that a survivor heading home is not turned by
    // this towards its storage.
    if (survivorState == SurvivorState::Mine) TurnToMine(Time::deltaTime);
}

void Survivor::MoveStep() {
    if (!agent || !agentTarget || !agentTarget->ResourceTransform) return;
    if (!agent->IsOnNavMesh() || !agentTarget->ResourceTransform->ActiveInHierarchy()) return;
    agent->SetAgentEnabled(true);
    // A new search only when the goal moved: the path to a standing goal stays valid.
    const glm::vec3 goal = agentTarget->ResourceTransform->Position();
    // The tolerance of 0.05 units ignores tiny shifts of the goal, which would otherwise start a
    // search on each frame.
    if (destinationSet_ && glm::distance(goal, destination_) < 0.05f) return;
    // A refused request leaves the flag false, so the same goal is asked for again on the next
    // frame.
    destinationSet_ = agent->SetDestination(goal);
    destination_ = goal;
}

void Survivor::Animate() {
    if (!animationController || !agent) return;
    const float baseSpeed = playerStorageSO ? playerStorageSO->PlayerParams.BaseSpeed : 5.0f;
    const float speed = glm::length(agent->Velocity());
    const float low = speed > 1e-3f ? kWalkingFloor : 0.0f;
    // Scales speed against the hero's base speed. With base 5, scalar 1.5 and speed 2.6 the value
    // is 0.78; speed 1 gives 0.3 and is raised to 0.6. The inner max guards the division against
    // zero, the outer one keeps the upper bound from falling below the lower, which std::clamp
    // requires.
    animationController->SetState(
        std::clamp(speed / std::max(baseSpeed, 0.01f) * speedScalar, low, std::max(low, maxMoveSpeed)));
}

// Turns on the spot towards a target within 3 units, at a limited rate, so that the angle test in
// HitScan can pass once the survivor has stopped.
void Survivor::TurnToMine(float dt) {
    if (!agentTarget || !agentTarget->ResourceTransform) return;
    glm::vec3 to = agentTarget->ResourceTransform->Position() - GetNode().Position();
    // Height is dropped so that a mine on a slope neither tilts the body nor counts as farther
    // away.
    to.y = 0.0f;
    const float distance = glm::length(to);
    // Nearly zero distance gives no direction to turn to.
    if (distance > kTurnDistance || distance < 1e-4f) return;
    const float wanted = glm::degrees(std::atan2(to.x, to.z));
    const float current = GetNode().EulerAngles().y;
    // The remainder picks the short way round: from 350 to 10 degrees the raw difference is -340,
    // which becomes 20. With dt 0.02 the step is 13, so this frame turns 13 degrees.
    float delta = std::remainder(wanted - current, 360.0f);
    const float step = kTurnDegreesPerSecond * dt;
    delta = std::clamp(delta, -step, step);
    GetNode().SetEulerAngles({0.0f, current + delta, 0.0f});
}

// The vector is a full offset in world units, not a unit direction, and it is applied at once.
void Survivor::Push(const glm::vec3& direction) {
    GetNode().SetPosition(GetNode().Position() + direction);
}

// ---------------------------------------------------------------- mining

void Survivor::StartMine() {
    // Stopping the running routine first keeps a second call from doubling the strokes.
    StopRoutine(mining_);
    mining_ = StartRoutine(MiningRoutine());
}

void Survivor::StopMine() {
    // The routine may be cut in mid-swing, after it switched the trail on, so the trail has to be
    // put out here.
    EnableToolTrail(false);
    StopRoutine(mining_);
}

// One stroke per turn of the loop: wind-up, hits, then the rest of the swing. With the fallback of
// 0.7 s and the axe's share of 0.45, the hits start at 0.315 s and 0.385 s follow. HitScan's own
// waits come on top, so a stroke near many mines lasts longer.
Routine Survivor::MiningRoutine() {
    while (InGame()) {
        if (!agentTarget || agentTarget->Destructed) {
            co_await RealSeconds(0.5f);
            continue;
        }
        // Only a survivor at work swings: one on its way home passes trees without a stroke.
        if (survivorState != SurvivorState::Mine || !mineDetector || !mineDetector->AvialableMine()) {
            co_await RealSeconds(0.1f);
            continue;
        }
        const ResourceType resource = agentTarget->ResourceType;
        if (animationController) animationController->SetTriggerAttackResource(resource);
        // Must come before HeroToolSet is read below, because both the moment of the hit and the
        // trail belong to the tool chosen here.
        ChangeTools(resource);
        const float swing = gameStorageSO
                                ? gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
                                      PlayerPropertyType::MineSpeed)
                                : 0.7f;
        const eh::HeroToolSet* tool = HeroToolSet();
        const float hitAt = swing * (tool ? tool->ProcentStartMine : 0.5f);
        EnableToolTrail(true);
        co_await RealSeconds(hitAt);
        co_await HitScan();
        // A tool share above 1 would make the remainder negative, hence the floor of zero.
        co_await RealSeconds(std::max(0.0f, swing - hitAt));
        EnableToolTrail(false);
    }
    // Clears the handle at the end of the game so that IsMining no longer reports work.
    mining_ = {};
}

Routine Survivor::HitScan() {
    const std::vector<IMine*> mines = mineDetector->Mines;  // the detector may change it while this waits
    for (IMine* mine : mines) {
        // Checked for each mine, since the state loop or a backpack filled by the previous hit may
        // have cleared the target during the wait.
        if (!agentTarget) co_return;
        if (survivorInventory && survivorInventory->IsFull()) {
            ChangeState(SurvivorState::UnLoading);
            co_return;
        }
        // Mines of another kind in reach are passed over; the tool in hand and the swing were
        // chosen for the target's resource.
        if (mine && !mine->Destructed && mine->ResourceTransform &&
            mine->ResourceType == agentTarget->ResourceType) {
            glm::vec3 offset = GetNode().Position() - mine->ResourceTransform->Position();
            // Points from the mine to the survivor and is compared with the backward direction,
            // which gives the same angle as forward against the way to the mine. Standing exactly
            // on the mine, it falls back to backward itself, so the angle is zero and the hit
            // counts.
            directionToMine =
                glm::dot(offset, offset) > 1e-12f ? glm::normalize(offset) : -GetNode().Forward();
            angleToMine = AngleBetween(-GetNode().Forward(), directionToMine);
            if (angleToMine < mineDetector->MineAngle()) ProcessMine(*mine);
        }
        // Spreads the hits of one stroke over time; mines that were skipped cost the same 0.05 s.
        co_await RealSeconds(0.05f);
    }
}

// Lands one hit. AddResource may switch the state and clear agentTarget, so everything after it
// works from the mine passed in.
void Survivor::ProcessMine(IMine& mine) {
    mine.StartMine(1, packagePoint, false);
    // What the backpack had no room for falls away: only what it took counts as mined.
    if (survivorInventory) {
        const int before = survivorInventory->Items().GetResourceCount(mine.ResourceType);
        survivorInventory->AddResource(mine.ResourceType, kYieldPerHit);
        // Counts the real growth: with 9 held, a size of 10 and ample storage room, a yield of 3
        // adds 1.
        minedCount += survivorInventory->Items().GetResourceCount(mine.ResourceType) - before;
    }
    const glm::vec3 from = mine.ResourceTransform->Position();
    // One flying piece per unit of yield, whether or not the backpack had room for it.
    for (int i = 0; i < kYieldPerHit; ++i)
        ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(from, packagePoint, mine.ResourceType,
                                                                     {}, true, 0.0f);
}

// ---------------------------------------------------------------- tools and looks

const eh::HeroToolSet* Survivor::HeroToolSet() const {
    if (currentTool_ < 0 || currentTool_ >= static_cast<int>(heroToolSets.size())) return nullptr;
    return &heroToolSets[static_cast<std::size_t>(currentTool_)];
}

void Survivor::ChangeTools(ResourceType resourceType) {
    if (resourceType == ResourceType::None) resourceType = ResourceType::Wood;
    for (auto& set : heroToolSets)
        if (set.Tool) set.Tool->SetActive(false);
    // There is no break, so if several sets mine the resource the last one becomes current; the
    // sets should not share resources.
    for (std::size_t i = 0; i < heroToolSets.size(); ++i) {
        if (!heroToolSets[i].Mines(resourceType)) continue;
        if (heroToolSets[i].Tool) heroToolSets[i].Tool->SetActive(true);
        currentTool_ = static_cast<int>(i);
    }
    const eh::HeroToolSet* tool = HeroToolSet();
    HeroToolType = tool ? tool->HeroToolType : eh::HeroToolType::None;
    ShowLevelTool();
}

void Survivor::ChangeTools(eh::HeroToolType type) {
    for (auto& set : heroToolSets)
        if (set.Tool) set.Tool->SetActive(false);
    // Cleared first, so a type without a set, such as None, leaves the hands empty and HeroToolSet
    // null. The next stroke brings the mining tool back through the other overload.
    currentTool_ = -1;
    for (std::size_t i = 0; i < heroToolSets.size(); ++i)
        if (heroToolSets[i].HeroToolType == type) {
            currentTool_ = static_cast<int>(i);
            if (heroToolSets[i].Tool) heroToolSets[i].Tool->SetActive(true);
            break;
        }
    HeroToolType = currentTool_ >= 0 ? type : eh::HeroToolType::None;
    ShowLevelTool();
}

void Survivor::ShowLevelTool() {
    const eh::HeroToolSet* tool = HeroToolSet();
    if (!tool) return;
    // Shows the first level model and hides the rest, whatever the equipment level is.
    for (std::size_t i = 0; i < tool->LevelTools.size(); ++i)
        if (tool->LevelTools[i]) tool->LevelTools[i]->SetActive(i == 0);
}

void Survivor::EnableToolTrail(bool on) {
    const eh::HeroToolSet* tool = HeroToolSet();
    if (tool && tool->Trail) tool->Trail->SetActive(on);
}

int Survivor::EquipmentLevel() const {
    if (!playerStorageSO || !playerStorageSO->concretePlayerData) return 0;
    return playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType::Basic)
        .WorldBuilds.GetBuildLevel(BuildType::Armory);
}

void Survivor::RefreshSkin(int level) {
    // An empty list would make the upper bound below -1 and break the clamp. With 3 outfits, level
    // 5 shows index 2 and a negative level shows index 0.
    if (survivorSkins.empty()) return;
    const std::size_t shown =
        static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(survivorSkins.size()) - 1));
    for (std::size_t i = 0; i < survivorSkins.size(); ++i)
        if (survivorSkins[i]) survivorSkins[i]->SetActive(i == shown);
}

void Survivor::ShowLoad() {
    if (!loadModel || !survivorInventory) return;
    const bool carrying = !survivorInventory->IsEmpty();
    // Called on each state pass, so the node is touched only when its visibility really changes.
    if (loadModel->ActiveSelf() != carrying) loadModel->SetActive(carrying);
}

}  // namespace eh
