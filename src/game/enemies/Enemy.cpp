/*
 * Carries a monster from its release to its return to the pool. Release wakes the node, sets
 * health and damage for the day and starts two routines: Behaviour, which acts on EnemyState and
 * waits between steps, and PathCheck, which drops an unreachable target. Bite, ReturnToPool and
 * Burrowing run beside them, so a wait in one does not hold up the others. LateUpdate works every
 * frame, turning the agent's speed into animation and asking for Dead once health is gone.
 * EnemyState and spiderTarget link these parts; Reserve stops the routines, resets both and
 * deactivates the node.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/core/BoostersPoolControllerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/OffscreenTargetEvents.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/ResourcePoolControllerEvents.h"
#include "game/core/Tags.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemyInventory.h"
#include "game/hero/AnimationController.h"
#include "game/resources/SpiderMine.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

constexpr float kClipTail = 0.3f;  // added to the bite animation's length
constexpr float kTurnRate = 10.0f;
constexpr float kHomeReach = 3.0f;
constexpr int kMostLootIcons = 15;
constexpr float kBodyLyingSeconds = 60.0f;
constexpr float kSinkDepth = -5.0f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Drops the height, so that turning and attack angles are measured on the ground plane.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void Enemy::ApplySettings(const EnemySettings& s) {
    AutoRespawn = s.AutoRespawn;
    hideAfterEscape = s.hideAfterEscape;
    minAnimationSpeed = s.minAnimationSpeed;
    distanceMoveFromTarget = s.distanceMoveFromTarget;
    distanceStartAttack = s.distanceStartAttack;
    angleAttack = s.angleAttack;
    turrelTarget = s.TurrelTarget;
    durationFindTarget = s.durationFindTarget;
    durationAttack = s.durationAttack;
    durationDead = s.durationDead;
    durationEscape = s.durationEscape;
    attacDuration = s.attacDuration;
    attackClipLength = s.attackClipLength;
    animationAttackLangth = attackClipLength + kClipTail;
    // attacDuration is a fraction of the whole animation: a clip of 1.2 s plus the tail gives 1.5
    // s, and 0.4 of that lands the bite at 0.6 s. The clamp keeps that moment inside the
    // animation.
    deleyToAttackTarget = std::clamp(attacDuration, 0.0f, 1.0f) * animationAttackLangth;
    // The speed reaches only an agent that is already attached.
    if (agent) agent->SetSpeed(s.walkSpeed);
}

// Links both ways. The callback holds a bare pointer to this monster, so the monster must live as
// long as the mine can call it.
void Enemy::AttachBodyMine(SpiderMine* mine) {
    spiderMine = mine;
    if (!mine) return;
    mine->enemy = this;
    mine->reserveEnemy = [this] { Reserve(); };
}

// The spawn point kept here is the home used when Release gets no position; the body's rest pose
// is what rising, burrowing and Reserve work from.
void Enemy::Awake() {
    spawnPoint = GetNode().Position();
    if (bodyTransform) bodyRestPosition_ = bodyTransform->LocalPosition();
}

// Bite clears inAttack only at its end, so a bite cut short would leave it set and StateAttack
// would start no more.
void Enemy::OnDisable() {
    // Routines stop with the node; what they held must not outlive them.
    inAttack = false;
    hiding_ = false;
    markerTween_.Kill();
}

// ---- coming into play and leaving it

void Enemy::Release(const glm::vec3& position) {
    // A return still pending from the last death would otherwise put the monster away in the
    // middle of its new life.
    StopRoutine(returnToPool_);
    releasing_ = true;
    GetNode().SetActive(true);
    releasing_ = false;
    freezeMove = false;
    // Assigned directly, because ChangeState refuses to take a burrowing kind out of Escape.
    EnemyState = EnemyState::FindTarget;
    if (animationController) {
        animationController->ResetState();
        animationController->PrepareAnimationEnemy();
    }
    if (hideAfterEscape) {
        // An exact zero vector means no position was given, and the earlier spawn point is kept.
        // Kinds that do not burrow ignore the position altogether.
        if (position != glm::vec3(0.0f)) spawnPoint = position;
        GetNode().SetPosition(spawnPoint);
    }
    // Health has to be refilled before the next LateUpdate, which would turn a monster with none
    // left to Dead.
    CalculateEnemyHelath();
    if (!offscreenMarked_) {
        offscreenMarked_ = true;
        OffscreenTargetEvents::AddOffscreenTargetAction.Raise(&GetNode());
    }
    StartEnemy();
    if (spiderMine) spiderMine->Config();
}

// Both StateDead and Reserve call this; the flag lets the event go out once for each marker added.
void Enemy::RemoveOffscreenMarker() {
    if (!offscreenMarked_) return;
    offscreenMarked_ = false;
    OffscreenTargetEvents::RemoveOffscreenTargetAction.Raise(&GetNode());
}

// Without stats or catalogue the former health and damage stay as they were. The maximum is set
// first, since the current health is filled from it.
void Enemy::CalculateEnemyHelath() {
    if (!spiderStats || !enemiesStorageSO) return;
    const EnemiesBalance& balance = enemiesStorageSO->EnemiesBalance;
    const int day = CurrencyDay();
    spiderStats->MaxHealth = balance.GetCurrencyHealth(day);
    SpiderDamage = balance.GetCurrencyDamage(day);
    spiderDamageWall = balance.GetCurrencyDamageWalls(day);
    spiderStats->Health = spiderStats->MaxHealth;
    spiderStats->Config();
}

// Can be called on a monster already running: the old routines are stopped first, so there is
// never a second Behaviour loop acting on the same state.
void Enemy::StartEnemy() {
    ShowEnemyTargetedContainer(false);
    StopRoutine(behaviour_);
    StopRoutine(pathCheck_);
    StopRoutine(burrowing_);
    hiding_ = false;
    // The agent stays off until Behaviour turns it on after the rise.
    SetAgentEnabled(false);
    DropTarget();
    EnemyState = EnemyState::FindTarget;
    behaviour_ = StartRoutine(Behaviour());
    pathCheck_ = StartRoutine(PathCheck());
}

// The way back to the pool for a sunk body, a burrowed monster, a mined-away body and a newly made
// instance. ReturnToPool and Burrowing call it as their last step, since it also stops the routine
// it is called from.
void Enemy::Reserve() {
    StopAllRoutines();
    // Stopped before the pose is restored, or a running tween would move the body away again.
    StopBodyTweens();
    if (bodyTransform) {
        bodyTransform->SetLocalPosition(bodyRestPosition_);
        bodyTransform->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    RemoveOffscreenMarker();
    DropTarget();
    EnemyState = EnemyState::FindTarget;
    if (spiderStats) spiderStats->Config();
    // Loot of a monster that escaped is dropped here; a killed one has already given its loot back
    // in GiveBackLoot.
    if (enemyInventory) enemyInventory->Clear();
    // Comes last, because from here on GetFreeEnemy may hand the monster out.
    GetNode().SetActive(false);
}

// ---- the state machine

void Enemy::ChangeState(eh::EnemyState state) {
    // A burrowing kind that flees accepts nothing but Dead. When its target dies on the way, for
    // instance, the request for FindTarget is ignored and it keeps running home.
    const bool burrowingFlight = EnemyState == EnemyState::Escape && hideAfterEscape;
    if (!burrowingFlight || state == EnemyState::Dead) EnemyState = state;
    // The agent gets the target's position as it is now; a later position needs another request
    // for Move.
    if (state == EnemyState::Move && IsAgentEnabled() && spiderTarget && spiderTarget->TargetTransform())
        agent->SetDestination(spiderTarget->TargetTransform()->Position());
}

// Monster and target point at each other. The old target is freed only if it still names this
// monster, as another may have claimed it since. A null target also leads to Move, from where
// StateMove goes back to FindTarget.
void Enemy::ChangeTarget(IEnemyTarget* target) {
    if (spiderTarget && spiderTarget->CurrencyEnemy() == this) spiderTarget->SetCurrencyEnemy(nullptr);
    if (target) target->SetCurrencyEnemy(this);
    spiderTarget = target;
    ChangeState(EnemyState::Move);
}

// Leaves EnemyState alone; callers choose the next state themselves.
void Enemy::DropTarget() {
    if (spiderTarget && spiderTarget->CurrencyEnemy() == this) spiderTarget->SetCurrencyEnemy(nullptr);
    spiderTarget = nullptr;
}

// The state is read once per pass, so a change made during a wait takes effect when the wait ends:
// a monster killed just after starting an attack step dies up to durationAttack later. Outside the
// game no state is acted on, death included.
Routine Enemy::Behaviour() {
    Appear();
    SetAgentEnabled(false);
    // Lasts as long as the rising tweens in Appear, so the agent does not walk off with a body
    // still underground.
    co_await RealSeconds(1.0f);
    SetAgentEnabled(true);
    for (;;) {
        if (!InGame()) {
            co_await Seconds(0.5f);
            continue;
        }
        switch (EnemyState) {
            case EnemyState::FindTarget:
                FindTarget();
                co_await Seconds(durationFindTarget);
                break;
            case EnemyState::Move:
                StateMove();
                co_await NextFrame();
                break;
            case EnemyState::Attack:
                // AnimateWalk passes this on to the agent, which stands still for the length of
                // the attack step.
                freezeMove = true;
                StateAttack();
                co_await Seconds(durationAttack);
                freezeMove = false;
                break;
            case EnemyState::Dead:
                StateDead();
                StopRoutine(returnToPool_);
                // A routine of its own, because this one ends after durationDead while the body
                // lies for much longer.
                returnToPool_ = StartRoutine(ReturnToPool());
                TryDropBooster();
                co_await Seconds(durationDead);
                // The loop is over for this life; StartEnemy starts a new one.
                co_return;
            case EnemyState::Escape:
                StateEscape();
                co_await Seconds(durationEscape);
                break;
        }
    }
}

// Rises out of the ground; its body cannot be mined while it lives.
void Enemy::Appear() {
    if (spiderMine) spiderMine->Destructed = true;
    if (!hideAfterEscape || !bodyTransform) return;
    StopBodyTweens();
    // The body starts two units under its rest pose, tipped by 90 degrees, and both tweens bring
    // it upright within one second.
    bodyTransform->SetLocalPosition(bodyRestPosition_ - glm::vec3(0.0f, 2.0f, 0.0f));
    bodyTransform->SetLocalEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + kUp,
                                                       ParticleType::SpiderBurying);
    if (animationController) animationController->SetState(1.0f);
    // Without tweens nothing would lift the body, so it is put in its rest pose at once.
    if (!Tweens::Instance()) {
        bodyTransform->SetLocalPosition(bodyRestPosition_);
        bodyTransform->SetLocalRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    Tweens::LocalMove(bodyTransform, bodyRestPosition_, 1.0f);
    Tweens::LocalRotate(bodyTransform, glm::vec3(0.0f), 1.0f);
}

// StateMove looks only at distance and health, so a target that became unreachable would be
// pursued without end. Paths are tested one second after the start and then every ten seconds.
Routine Enemy::PathCheck() {
    co_await Seconds(1.0f);
    for (;;) {
        if (spiderTarget && EnemyState == EnemyState::Move && spiderTarget->TargetTransform() &&
            !CanReachTarget(*spiderTarget)) {
            DropTarget();
            ChangeState(EnemyState::FindTarget);
        }
        co_await Seconds(10.0f);
    }
}

void Enemy::FindTarget() {
    if (!spiderTarget) {
        LocationZones* location = Location();
        IEnemyTarget* found = location
                                  ? location->EnemiesTarget.GetTargetObjectForEnemies(
                                        GetNode().Position(), 0.0f,
                                        [this](const IEnemyTarget& target) { return CanReachTarget(target); })
                                  : nullptr;
        // With nothing found this clears the target and still asks for Move; StateMove then
        // returns to FindTarget, so the search repeats after durationFindTarget and a frame.
        ChangeTarget(found);
        if (!found || !found->TargetTransform() || !CompletePathTo(found->TargetTransform()->Position()))
            return;
    }
    ChangeState(EnemyState::Move);
}

// In range but facing away, it turns until CanAttack agrees. A bite still running also leads to
// FindTarget, which keeps the living target and asks for Move again with a fresh destination.
void Enemy::StateMove() {
    if (spiderTarget && !inAttack && TargetHasHealth()) {
        if (DistanceTo(*spiderTarget) <= distanceStartAttack) {
            if (CanAttack()) {
                ChangeState(EnemyState::Attack);
            } else {
                LookAtToTarget();
            }
        }
        return;
    }
    ChangeState(EnemyState::FindTarget);
}

// Repeats every durationAttack while the target is near. Passes that come during a bite start
// nothing, so the pace of bites depends on the animation length as well.
void Enemy::StateAttack() {
    if (!spiderTarget) {
        ChangeState(EnemyState::FindTarget);
        return;
    }
    distanceToTarget = DistanceTo(*spiderTarget);
    if (distanceToTarget > distanceMoveFromTarget) {
        ChangeState(EnemyState::Move);
    } else if (!inAttack) {
        inAttack = true;
        if (animationController) animationController->Attack();
        if (!IsRoutineRunning(bite_)) bite_ = StartRoutine(Bite());
    }
    // A bite under way then finds no target and does no damage.
    if (spiderTarget && !TargetHasHealth()) {
        DropTarget();
        ChangeState(EnemyState::FindTarget);
    }
}

// The target is read and checked after the delay, not when the animation starts: one that has
// stepped out of reach or out of the angle by then is not hurt.
Routine Enemy::Bite() {
    co_await Seconds(deleyToAttackTarget);
    HeroStats* stats = spiderTarget ? spiderTarget->PlayerStats() : nullptr;
    if (stats && CanAttack()) {
        Node* targetNode = spiderTarget->TargetTransform();
        ParticleControllerEvents::PlayParticleAction.Raise(targetNode->Position() + kUp,
                                                           ParticleType::SpiderDamage);
        const bool wall = targetNode->tag == Tags::Wall();
        ++landedBites_;
        stats->Damage(wall ? spiderDamageWall : SpiderDamage, this);
        stats->DamagePushFrom(GetNode().Position());
    }
    // Waits out the rest of the animation: with 1.5 s in all and the bite at 0.6 s, another 0.9 s
    // pass before inAttack allows the next one.
    co_await Seconds(std::max(0.0f, animationAttackLangth - deleyToAttackTarget));
    inAttack = false;
}

// Runs once per life, since Behaviour ends after it. Dropping the target also disarms a bite that
// is still waiting.
void Enemy::StateDead() {
    if (animationController) animationController->Death();
    RemoveOffscreenMarker();
    freezeMove = true;
    SetAgentEnabled(false);
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + kUp, ParticleType::DeadSpider);
    DropTarget();
    GiveBackLoot();
    if (spiderMine) spiderMine->Restore();
    if (EnemiesController* controller = Controller()) controller->NoteKilled();
    EnemyDeadAction.Raise();
    // Behaviour does not act on this state any more. While health stays at zero, LateUpdate sets
    // Dead again, and that is what ReturnToPool looks for a minute later.
    ChangeState(EnemyState::FindTarget);
}

// What it stole goes back into the backpack; at most 15 icons fly per resource.
void Enemy::GiveBackLoot() {
    if (!enemyInventory) return;
    PlayerInventory* backpack = InventoryOf(playerStorageSO);
    Node* backpackPoint = dependencyContainerSO ? dependencyContainerSO->Hero().BackpackPoint() : nullptr;
    for (const InventoryItem& item : enemyInventory->inventoryItems) {
        // The whole count is returned whatever the number of icons: 40 pieces add 40 and show 15.
        if (backpack) backpack->AddResource(item.ResourceType, item.Count);
        if (!backpackPoint) continue;
        const int icons = std::min(item.Count, kMostLootIcons);
        for (int i = 0; i < icons; ++i)
            ResourcePoolControllerEvents::PlayResourceMoveWithJumpAction.Raise(
                GetNode().Position(), backpackPoint, item.ResourceType, nullptr, true, 0.0f);
    }
    // Emptied so that the same loot cannot be given back twice.
    enemyInventory->Clear();
}

Routine Enemy::ReturnToPool() {
    co_await Seconds(kBodyLyingSeconds);
    // A monster that is no longer Dead after the wait is back in use and must not be put away.
    if (EnemyState != EnemyState::Dead) co_return;
    StopBodyTweens();
    if (Tweens::Instance()) {
        Tweens::Kill(&GetNode());
        Tweens::MoveY(&GetNode(), kSinkDepth, 1.0f);
    }
    // As long as the sinking tween, so the body is out of sight before the node goes inactive.
    co_await Seconds(1.0f);
    Reserve();
}

// Only a kill credited to the player can drop a booster. The zone is the one nearest to the hero,
// not to the monster, and bridges or zones the location rules out give nothing.
void Enemy::TryDropBooster() {
    if (!boosterStorageSO || !boosterStorageSO->CanDropNewBooster() || whoAttack != AttackerType::Player)
        return;
    LocationZones* location = Location();
    Node* hero = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
    if (!location || !hero) return;
    Zone* zone = location->GetNearZone(hero->Position());
    if (!zone || zone->ZoneVariant == ZoneVariant::Bridge || location->CanotDropBoosterZone(zone->ZoneIndex))
        return;
    BoostersPoolControllerEvents::PlayBoosterPickUPAction.Raise(
        GetNode().Position(), &zone->GetNode(), boosterStorageSO->ReturnTypeBooster(BoosterDropType::Enemy),
        nullptr);
}

void Enemy::StateEscape() {
    DropTarget();
    if (IsAgentEnabled()) {
        // A frozen monster takes its own position as home and so stays where it is.
        const glm::vec3 home = freezeMove ? GetNode().Position() : spawnPoint;
        agent->SetDestination(home);
        // With no way home it burrows on the spot, whatever its kind.
        if (!CompletePathTo(home)) {
            HideSpider();
            return;
        }
    }
    if (hideAfterEscape && IsAgentEnabled() && glm::distance(GetNode().Position(), spawnPoint) < kHomeReach) {
        HideSpider();
        return;
    }
    // For a burrowing kind ChangeState ignores this, so it stays in Escape and checks again after
    // durationEscape until it is within three units of home. Other kinds go back to looking for a
    // target.
    if (IsAgentEnabled()) ChangeState(EnemyState::FindTarget);
}

// Burrows into the ground, then back to the pool.
void Enemy::HideSpider() {
    if (hiding_) return;
    hiding_ = true;
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + kUp,
                                                       ParticleType::SpiderBurying);
    // Behaviour keeps looping during the burrow; with the agent off, StateEscape does no more than
    // drop the target.
    SetAgentEnabled(false);
    StopBodyTweens();
    if (bodyTransform && Tweens::Instance()) {
        Tweens::LocalMove(bodyTransform, bodyRestPosition_ - kUp, 1.0f);
        Tweens::LocalRotate(bodyTransform, glm::vec3(90.0f, 0.0f, 0.0f), 1.0f);
    }
    burrowing_ = StartRoutine(Burrowing());
}

// Waits out the burrowing tweens. StartEnemy stops this routine, so a restarted monster is not
// reserved by an old burrow.
Routine Enemy::Burrowing() {
    co_await Seconds(1.0f);
    Reserve();
}

// ---- every frame

void Enemy::LateUpdate() {
    AnimateWalk();
    // Asked for every frame, and the one state that also interrupts a burrowing kind's escape.
    if (spiderStats && spiderStats->Health <= 0) ChangeState(EnemyState::Dead);
    if (InGame() && spiderTarget && !TargetHasHealth()) {
        DropTarget();
        ChangeState(EnemyState::FindTarget);
    }
}

void Enemy::AnimateWalk() {
    // The animation state is left alone here, so the value Appear sets lasts through the rise.
    if (!IsAgentEnabled()) {
        if (particleMoveContainer) particleMoveContainer->SetActive(false);
        return;
    }
    agent->SetStopped(freezeMove);
    const glm::vec3 velocity = agent->Velocity();
    // Half the speed drives the animation. With the default minimum of 0.6, speed 0.8 gives 0.4
    // and is raised to 0.6, speed 3 gives 1.5 and is cut to 1, and standing still gives 0.
    // minAnimationSpeed must not exceed 1, or the clamp has no valid range.
    const float a = glm::length(velocity) * 0.5f;
    if (animationController)
        animationController->SetState(a != 0.0f ? std::clamp(a, minAnimationSpeed, 1.0f) : 0.0f);
    if (particleMoveContainer) particleMoveContainer->SetActive(a > 0.0f);
    if (a > 0.0f) TurnToward(velocity);
}

void Enemy::LookAtToTarget() {
    if (spiderTarget && spiderTarget->TargetTransform())
        TurnToward(spiderTarget->TargetTransform()->Position() - GetNode().Position());
}

void Enemy::TurnToward(const glm::vec3& direction) {
    const glm::vec3 flat = Flat(direction);
    // A direction with almost no horizontal length cannot be normalized and names no heading.
    if (!facing || glm::length(flat) < 1e-4f) return;
    // quatLookAt points the -z axis along its argument; the direction is negated because this
    // node's forward is +z.
    const glm::quat goal = glm::quatLookAt(-glm::normalize(flat), kUp);
    // Closes part of the remaining angle each frame, about a sixth at 60 frames per second. The
    // clamp stops a frame longer than 0.1 s from turning past the goal.
    const float t = std::clamp(kTurnRate * Time::deltaTime, 0.0f, 1.0f);
    facing->SetRotation(glm::slerp(facing->Rotation(), goal, t));
}

glm::vec3 Enemy::Forward() const {
    return facing ? facing->Forward() : GetNode().Forward();
}

// With the defaults, a target 3 units away and 30 degrees off can be bitten, but not at 60 degrees
// or at exactly 3.5 units. Distance includes height, the angle does not.
bool Enemy::CanAttack() const {
    if (!spiderTarget || !spiderTarget->TargetTransform()) return false;
    if (DistanceTo(*spiderTarget) >= distanceMoveFromTarget) return false;
    const glm::vec3 toTarget = Flat(spiderTarget->TargetTransform()->Position() - GetNode().Position());
    const glm::vec3 forward = Flat(Forward());
    // Directly above or below the target there is no angle to measure, so it counts as in front.
    if (glm::length(toTarget) < 1e-4f || glm::length(forward) < 1e-4f) return true;
    const float cosine = glm::dot(glm::normalize(toTarget), glm::normalize(forward));
    // Rounding can push the cosine just past 1, where acos gives no number.
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    return angle <= angleAttack;
}

// ---- hits and markers

void Enemy::GetDamage(int damage, AttackerType attackerType) {
    // A hit from None keeps the last known attacker, on whom the booster drop depends.
    if (attackerType != AttackerType::None) whoAttack = attackerType;
    if (spiderStats) spiderStats->Damage(damage, this);
}

// The controller's total counts what was taken; GiveBackLoot does not subtract from it.
void Enemy::AddStolenResource(ResourceType type, int count) {
    if (!enemyInventory || count <= 0) return;
    enemyInventory->AddResource(type, count);
    if (EnemiesController* controller = Controller()) controller->NoteStolen(type, count);
}

void Enemy::ShowEnemyTargetedContainer(bool show) {
    Node* marker = enemyTargetContainer;
    if (!marker) return;
    if (!show && !marker->ActiveSelf()) return;
    markerTween_.Kill();
    // The endless swing is started by the callback and is not part of markerTween_, so it has to
    // be killed through the marker itself.
    Tweens::Kill(marker);
    if (!Tweens::Instance()) {
        marker->SetActive(show);
        return;
    }
    if (!show) {
        markerTween_ = Tweens::Scale(marker, 0.0f, 0.1f).OnComplete([marker] { marker->SetActive(false); });
        return;
    }
    marker->SetActive(true);
    SequenceHandle sequence = Tweens::Sequence();
    // Pops to 1.3, settles at 1 and straightens, 0.4 s in all; only then does the swing begin,
    // half a turn each way in 1.2 s.
    sequence.Append(Tweens::Scale(marker, 1.3f, 0.15f))
        .Append(Tweens::Scale(marker, 1.0f, 0.1f))
        .Append(Tweens::LocalRotate(marker, glm::vec3(0.0f), 0.15f))
        .AppendCallback([marker] {
            Tweens::LocalRotate(marker, glm::vec3(0.0f, 180.0f, 0.0f), 1.2f, RotateMode::FastBeyond360)
                .SetLoops(-1, LoopType::Yoyo);
        });
    markerTween_ = sequence.AsTween();
}

// ---- helpers

bool Enemy::IsAgentEnabled() const {
    return agent && agent->IsAgentEnabled();
}

void Enemy::SetAgentEnabled(bool enabled) {
    if (agent) agent->SetAgentEnabled(enabled);
}

// A target without stats counts as having no health and is dropped like a dead one.
bool Enemy::TargetHasHealth() const {
    const HeroStats* stats = spiderTarget ? spiderTarget->PlayerStats() : nullptr;
    return stats && !stats->IsDead && stats->Health > 0;
}

float Enemy::DistanceTo(const IEnemyTarget& target) const {
    Node* at = target.TargetTransform();
    // A target without a node counts as far away, beyond ordinary attack distances.
    return at ? glm::distance(GetNode().Position(), at->Position()) : 999.0f;
}

// With its agent disabled every path counts as complete.
bool Enemy::CompletePathTo(const glm::vec3& point) const {
    if (!IsAgentEnabled()) return true;
    return agent->HasCompletePath(point);
}

// Asks for less than CompletePathTo: coming within distanceStartAttack is enough. With the agent
// off everything passes, so PathCheck drops nothing then.
bool Enemy::CanReachTarget(const IEnemyTarget& target) const {
    if (!IsAgentEnabled()) return true;
    Node* at = target.TargetTransform();
    return at && agent->CanReach(at->Position(), distanceStartAttack);
}

void Enemy::StopBodyTweens() {
    if (bodyTransform && Tweens::Instance()) Tweens::Kill(bodyTransform);
}

EnemiesController* Enemy::Controller() const {
    return dependencyContainerSO ? dependencyContainerSO->EnemiesController : nullptr;
}

LocationZones* Enemy::Location() const {
    return dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
}

// Without the container this is false, and Behaviour just idles.
bool Enemy::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

int Enemy::CurrencyDay() const {
    return enemiesStorageSO ? enemiesStorageSO->EnemiesBalance.CurrencyDay() : 0;
}

}  // namespace eh
