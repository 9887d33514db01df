/*
 * Runs a target-and-throw loop while the game is on. A detector feeds monsters in through Attack;
 * each pass of AttackRoutine prunes that list, takes the nearest monster and goes through OnShoot,
 * a wind-up, Shoot and a recovery. Subclasses shape an attack by overriding the virtual steps or
 * by rewriting ShootDelay and StartShootDelay, which the loop reads afresh at each wait. Damage
 * dealt through DealDamage feeds the kill count and then OnHit. The damage boost and the detector
 * pulse run as separate routines beside the loop.
 */
#include "game/hero/Attacker.h"

#include <algorithm>
#include <sstream>

#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/config/BoosterStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/GlobalTimerEvents.h"
#include "game/core/Tags.h"
#include "game/hero/Spear.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationController.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// The choice of a target allows this much beyond the attack radius (CanShootToTarget may not).
constexpr float kChoiceSlack = 0.5f;
constexpr float kIdlePoll = 0.1f;
constexpr float kTriggerRefreshStep = 0.1f;

}  // namespace

bool Attacker::InGame() const {
    return DependencyContainerSO && DependencyContainerSO->InGame;
}

bool Attacker::IsHero() const {
    return GetNode().tag == Tags::Player();
}

int Attacker::BasicBuildLevel(BuildType type) const {
    if (!playerStorageSO || !playerStorageSO->concretePlayerData) return 0;
    return playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType::Basic)
        .WorldBuilds.GetBuildLevel(type);
}

float Attacker::AttackRadius() const {
    return detectorCollider ? detectorCollider->Radius() : 0.0f;
}

void Attacker::Attack(IEnemy* enemy) {
    if (!enemy) return;
    // Reports can repeat while a monster stays in the volume; the search keeps one entry for each,
    // in order of first report.
    if (std::find(spidersInRadius.begin(), spidersInRadius.end(), enemy) == spidersInRadius.end())
        spidersInRadius.push_back(enemy);
}

// ---------------------------------------------------------------- life cycle

void Attacker::Start() {
    spearPool.Init(this);
}

void Attacker::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartAttackerWork(); });
    GlobalTimerEvents::TimeOfDayChangedAction.Add(this, [this](TimeOfDay) { ActiveAttacker = true; });
    // An attacker enabled in the middle of a level has no start event to wait for, so it begins at
    // once.
    if (InGame()) StartAttackerWork();
}

void Attacker::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    GlobalTimerEvents::TimeOfDayChangedAction.Remove(this);
    // Routines end with the object; a boost cut short leaves no factor behind.
    if (boostRunning_) {
        boostRunning_ = false;
        multiplayDamage = 1.0f;
    }
}

void Attacker::StartAttackerWork() {
    // Both OnEnable and the level start come here, so a loop still running is stopped first;
    // otherwise two would throw side by side.
    StopRoutine(attackRoutine_);
    if (node() && GetNode().ActiveInHierarchy()) attackRoutine_ = StartRoutine(AttackRoutine());
}

// ---------------------------------------------------------------- the attack routine

bool Attacker::CanShootToTarget(IEnemy* enemy, float distance) {
    const Node* body = enemy->EnemyNode();
    return body && body->ActiveInHierarchy() && enemy->Health() > 0 && enemy->IsAgentEnabled() &&
           distance <= AttackRadius();
}

IEnemy* Attacker::ChooseTarget() {
    nearDistance = 999.0f;
    IEnemy* best = nullptr;
    const glm::vec3 from = GetNode().Position();
    // The index moves on only when an entry is kept, because erasing shifts the next monster into
    // slot i. A dropped monster comes back only through a new Attack report.
    for (std::size_t i = 0; i < spidersInRadius.size();) {
        IEnemy* enemy = spidersInRadius[i];
        const Node* body = enemy->EnemyNode();
        const float d = body ? glm::distance(from, body->Position()) : 999.0f;
        if (!CanShootToTarget(enemy, d)) {
            enemy->ShowEnemyTargetedContainer(false);
            spidersInRadius.erase(spidersInRadius.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The strict comparison lets the earlier report win a tie. The slack matters only where an
        // override of CanShootToTarget accepts more than the radius: at radius 6.5, up to 7.0.
        if (d <= AttackRadius() + kChoiceSlack && d < nearDistance) {
            best = enemy;
            nearDistance = d;
        }
        ++i;
    }
    return best;
}

void Attacker::AimAt(IEnemy* best) {
    const bool hero = IsHero();
    if (hero && enemyTarget && enemyTarget != best) enemyTarget->ShowEnemyTargetedContainer(false);
    enemyTarget = best;
    if (hero && enemyTarget) enemyTarget->ShowEnemyTargetedContainer(true);
}

Routine Attacker::AttackRoutine() {
    // The list restarts empty, so pointers gathered before this run are not read.
    spidersInRadius.clear();
    while (InGame()) {
        AimAt(ChooseTarget());
        IEnemy* target = enemyTarget;
        if (target && target->EnemyNode() && target->EnemyNode()->ActiveInHierarchy()) {
            OnShoot(target);
            // The wind-up is what the share leaves over: with ShootDelay 2 and StartShootDelay
            // 0.25 it lasts 1.5 seconds. At the default share of 1 it is zero.
            co_await Seconds(ShootDelay * (1.0f - StartShootDelay));
            SpearLevel = BasicBuildLevel(BuildType::MainBuild);
            Shoot(target->EnemyNode(), SpearLevel);
            // Read after Shoot, so an override that changes ShootDelay there sets the length of
            // this recovery too.
            co_await Seconds(ShootDelay);
        } else {
            co_await Seconds(kIdlePoll);
            // A pass without a target still calls OnShoot, with null, so that overrides can let go
            // of their aim.
            OnShoot(nullptr);
        }
    }
    attackRoutine_ = {};
}

// ---------------------------------------------------------------- throwing and damage

void Attacker::Shoot(Node* toPos, int level) {
    if (!toPos) return;
    Spear* spear = spearPool.GetFreeSpear();
    if (!spear) return;
    spear->GetNode().SetPosition((shooPoint ? shooPoint : &GetNode())->Position());
    // The product is cut to a whole number: a factor of 1.5 on 15 damage gives 22.
    const int damage = static_cast<int>(multiplayDamage * static_cast<float>(ShootDamage));
    spear->Shoot(GetNode().Position(), toPos, shootCurveY, damage, level, AttackerType);
}

void Attacker::DealDamage(IEnemy& enemy, int damage, eh::AttackerType type) {
    // Health is compared before and after, so a blow on a monster already at 0 adds no second
    // kill.
    const bool wasAlive = enemy.Health() > 0;
    enemy.GetDamage(damage, type);
    if (wasAlive && enemy.Health() <= 0) ++kills;
    OnHit(enemy);
}

// Looks in order at the location's cached pointer, at a scene node of that name, and then makes a
// new one under the location or, failing that, the currency world. With a location present the
// result is cached there for later calls.
Node* Attacker::SpearContainer() {
    LocationController* locations =
        DependencyContainerSO ? DependencyContainerSO->LocationController : nullptr;
    if (locations && locations->SpearParentContainer) return locations->SpearParentContainer;
    Node* container = GetScene().FindNode("SpearParentContainer");
    if (!container) {
        Node* owner = locations ? locations->node() : nullptr;
        if (!owner && DependencyContainerSO && DependencyContainerSO->CurrencyWorld)
            owner = DependencyContainerSO->CurrencyWorld->node();
        container = GetScene().CreateNode("SpearParentContainer", owner);
    }
    if (locations) locations->SpearParentContainer = container;
    return container;
}

Spear* Attacker::InstantiateSpear(const std::string& spearTemplate) {
    if (spearTemplate.empty()) return nullptr;  // an attacker that throws nothing
    if (!GetScene().HasTemplate(spearTemplate)) {
        Log::Error(GetNode().name + ": no spear template '" + spearTemplate + "'; it throws nothing");
        return nullptr;
    }
    Node* container = SpearContainer();
    Node* made = GetScene().Instantiate(spearTemplate, container);
    Spear* spear = made ? made->GetComponentInChildren<Spear>(true) : nullptr;
    if (!spear) {
        Log::Error(GetNode().name + ": spear template '" + spearTemplate + "' has no Spear");
        return nullptr;
    }
    spear->spearContainer = container;
    spear->owner = this;
    return spear;
}

// ---------------------------------------------------------------- boost and trigger refresh

void Attacker::BoostAttack() {
    // A boost asked for while one runs is ignored; it neither stacks nor lengthens the first.
    if (boostRunning_ || !node() || !GetNode().ActiveInHierarchy()) return;
    const BoostersSettings* settings =
        BoosterStorageSO ? BoosterStorageSO->ReturnSettings(BoosterType::Damage) : nullptr;
    if (!settings) return;
    StartRoutine(DamageBoost(settings->multiplayParameter, static_cast<float>(settings->durationBooster)));
}

Routine Attacker::DamageBoost(float multiplay, float duration) {
    boostRunning_ = true;
    std::ostringstream line;
    line << "<color=green> Boost Damage</color> Have " << multiplayDamage << "\t\t multiplay " << multiplay;
    Log::Info(line.str());
    multiplayDamage = multiplay;
    co_await Seconds(duration);
    multiplayDamage = 1.0f;
    boostRunning_ = false;
}

void Attacker::UpdateTrigger() {
    // A pulse cut short may leave the collider off; the new one starts by switching it on again.
    StopRoutine(triggerRefresh_);
    if (node() && GetNode().ActiveInHierarchy()) triggerRefresh_ = StartRoutine(TriggerRefresh());
}

Routine Attacker::TriggerRefresh() {
    if (!detectorCollider) co_return;
    detectorCollider->SetEnabled(true);
    // Real seconds keep the pulse going while game time stands still.
    co_await RealSeconds(kTriggerRefreshStep);
    detectorCollider->SetEnabled(false);
    co_await RealSeconds(kTriggerRefreshStep);
    detectorCollider->SetEnabled(true);
}

}  // namespace eh
