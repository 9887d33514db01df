#include "game/buildings/Fireplace.h"

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/buildings/Build.h"
#include "game/config/GameStorage.h"
#include "game/contracts/HeroStats.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/Tags.h"
#include "game/world/Zone.h"

namespace eh {

bool Fireplace::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

bool Fireplace::Built() const {
    return MineBuild && MineBuild->BuildLevel > 0;
}

float Fireplace::HealSeconds() const {
    if (!gameStorageSO) return 1.0f;
    return gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
        PlayerPropertyType::HealthRegenerationSpeed);
}

int Fireplace::HealAmount() const {
    if (!gameStorageSO) return 0;
    return static_cast<int>(gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(
        PlayerPropertyType::HealthPerTime));
}

// ---------------------------------------------------------------- life cycle

void Fireplace::Awake() {
    ZoneParent = GetNode().GetComponentInParent<Zone>();
    ResourceTransform = &GetNode();
}

void Fireplace::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] { StartFireplaceWork(); });
    if (MineBuild) MineBuild->BuildLevelUpAction.Add(this, [this] { ShowCircle(); });
    ShowCircle();
    if (InGame()) StartFireplaceWork();
}

void Fireplace::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    if (MineBuild) MineBuild->BuildLevelUpAction.Remove(this);
}

void Fireplace::ShowCircle() {
    if (healCircle && healCircle->ActiveSelf() != Built()) healCircle->SetActive(Built());
}

// ---------------------------------------------------------------- the heal list

void Fireplace::OnTriggerStay(Collider& other) {
    if (!Built()) return;
    const Node& unit = other.GetNode();
    if (unit.tag != Tags::Player() && unit.tag != Tags::Survivor()) return;
    HeroStats* stats = unit.GetComponentInParent<HeroStats>();
    if (!stats || stats->Health >= stats->MaxHealth || stats->IsDead) return;
    for (const HeroStats* listed : players)
        if (listed == stats) return;
    players.push_back(stats);
    stats->ShowHealthCircle(true);
}

// ---------------------------------------------------------------- the heal routine

void Fireplace::StartFireplaceWork() {
    StopRoutine(healRoutine_);
    if (GetNode().ActiveInHierarchy()) healRoutine_ = StartRoutine(HealRoutine());
}

Routine Fireplace::HealRoutine() {
    while (InGame()) {
        co_await RealSeconds(HealSeconds());
        if (Built()) HealTick();
    }
}

// A member that reached full health keeps its place (without the circle) until it walks away.
void Fireplace::HealTick() {
    const glm::vec3 at = GetNode().Position();
    for (std::size_t i = 0; i < players.size();) {
        HeroStats& member = *players[i];
        const bool full = member.Health >= member.MaxHealth;
        if (full) member.ShowHealthCircle(false);
        const bool gone = glm::distance(member.GetNode().Position(), at) > kHealDistance;
        if ((full && member.IsDead) || gone) {
            if (gone && !full) member.ShowHealthCircle(false);
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Heal(member);
        ++i;
    }
}

void Fireplace::Heal(HeroStats& member) {
    const int before = member.Health;
    member.AddHealth(HealAmount());
    if (member.Health <= before) return;
    ++healsGiven;
    healthGiven += member.Health - before;
}

}  // namespace eh
