#include "game/resources/Mine.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"
#include "game/core/BoostersPoolControllerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/SoundManagerEvents.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

void Mine::Awake() {
    ZoneParent = GetNode().GetComponentInParent<Zone>();
    Destructed = false;
    health = fullHealth;
    if (!mineCollider) mineCollider = GetNode().GetComponent<Collider>();
    if (!bodyContainer) bodyContainer = GetNode().Find("Body");
    StartIdleMotion();
}

void Mine::Start() {
    ResourceTransform = &GetNode();
    // A mine belongs to the location it stands in, whichever world is current when it wakes.
    if (LocationZones* location = LocationZones::LocationOf(GetNode(), dependencyContainerSO)) {
        if (mineCollider) location->MineObjects.AddMineObject(this, mineCollider);
        if (!ZoneParent && zoneIndex >= 0) ZoneParent = location->GetLocationZone(zoneIndex);
    }
    if (circleTarget) circleTarget->SetActive(false);
    StartIdleMotion();
}

void Mine::OnEnable() {
    GameManagerEvents::PrepareToGenerationWorldAction.Add(this, [this] { PrepareToGenerationNewWorld(); });
    motion_.ResumeIdle(bodyContainer, GetNode());
}

void Mine::OnDisable() {
    GameManagerEvents::PrepareToGenerationWorldAction.Remove(this);
    if (!GetNode().ActiveInHierarchy()) motion_.PauseIdle();
}

void Mine::StartIdleMotion() {
    motion_.StartIdle(bodyContainer, GetNode());
}

int Mine::StartMine(int countDamage, Node* package, bool player) {
    packageTarget = package;
    if (Destructed) return 0;
    const int dealt = std::min(countDamage, health);
    health -= dealt;
    if (health <= 0) Destruct();
    OnMine();
    if (player) TryDropBooster();
    return dealt;
}

void Mine::TryDropBooster() {
    if (!boosterStorageSO || !boosterStorageSO->CanDropNewBooster() || !dependencyContainerSO) return;
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    if (!location || !dependencyContainerSO->PlayerController) return;
    Node* hero = packageTarget ? packageTarget : &GetNode();
    Zone* zone = location->GetNearZone(hero->Position());
    if (!zone || zone->ZoneVariant == ZoneVariant::Bridge || location->CanotDropBoosterZone(zone->ZoneIndex))
        return;
    BoostersPoolControllerEvents::PlayBoosterPickUPAction.Raise(
        hero->Position(), &zone->GetNode(), boosterStorageSO->ReturnTypeBooster(BoosterDropType::Mining),
        nullptr);
}

void Mine::OnMine() {
    motion_.PlayHit(bodyContainer, [this] { StartIdleMotion(); });
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + particleDamagedOffset,
                                                       particleTypeDamaged);
}

void Mine::Destruct() {
    Destructed = true;
    if (circleTarget) circleTarget->SetActive(false);
    if (mineCollider) mineCollider->SetEnabled(false);
    OnDestructed();
}

void Mine::Restore() {
    health = fullHealth;
    motion_.PlayRegrow(bodyContainer, [this] { StartIdleMotion(); });
    if (mineCollider) mineCollider->SetEnabled(true);
    Destructed = false;
}

void Mine::ResetMine() {
    Destructed = false;
    health = fullHealth;
    StartIdleMotion();
}

void Mine::EnableCircleTarget(bool on) {
    MineMotion::EnableCircleTarget(circleTarget, on);
}

void Mine::PlaySoundMining() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(hitSound);
}

void Mine::PrepareToGenerationNewWorld() {
    if (!Tweens::Instance()) return;
    motion_.Stop(bodyContainer);
    if (circleTarget) Tweens::Kill(circleTarget);
}

}  // namespace eh
