/*
 * Carries a mine through its life: idle shaking, taking hits, destruction and regrowth. Start
 * registers it with its location by collider, the key by which it is looked up later. StartMine
 * spends health and triggers Destruct, the hit animation and a possible booster; Restore brings
 * the mine back. The idle flag and the shake handle are shared by all the animation paths, each of
 * which kills the body's tweens before starting new ones.
 */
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

namespace {
bool Tweening() {
    return Tweens::Instance() != nullptr;
}
}  // namespace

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
        // zoneIndex is a fallback for a mine with no Zone above it in the hierarchy; the default
        // -1 means no zone.
        if (!ZoneParent && zoneIndex >= 0) ZoneParent = location->GetLocationZone(zoneIndex);
    }
    if (circleTarget) circleTarget->SetActive(false);
    StartIdleMotion();
}

void Mine::OnEnable() {
    GameManagerEvents::PrepareToGenerationWorldAction.Add(this, [this] { PrepareToGenerationNewWorld(); });
    // The flag says the mine should be idling, the handle whether the shake really runs. A shake
    // killed while hidden is restarted here.
    if (idleMotion_ && !idleShake_.IsActive()) StartIdleMotion();
}

void Mine::OnDisable() {
    GameManagerEvents::PrepareToGenerationWorldAction.Remove(this);
    // idleMotion_ is left set so that OnEnable knows to resume. If the node is still active in the
    // hierarchy, the shake keeps running.
    if (idleMotion_ && !GetNode().ActiveInHierarchy()) idleShake_.Kill();
}

void Mine::StartIdleMotion() {
    if (!bodyContainer || !Tweening()) return;
    Tweens::Kill(bodyContainer);
    // Set before the visibility check below, so a hidden mine remembers to start shaking once it
    // is enabled.
    idleMotion_ = true;
    bodyContainer->SetLocalRotation(glm::quat(1, 0, 0, 0));
    bodyContainer->SetLocalPosition(glm::vec3(0.0f));
    if (!GetNode().ActiveInHierarchy()) return;
    idleShake_ = Tweens::ShakeRotation(bodyContainer, 0.5f, glm::vec3(0.3f), 1, 90.0f, true)
                     .SetLoops(-1)
                     .SetVisualOnly();
}

void Mine::StopIdleMotion() {
    idleMotion_ = false;
    // Drops the handle without killing the tween; callers follow up with Tweens::Kill on the body.
    idleShake_ = {};
}

int Mine::StartMine(int countDamage, Node* package, bool player) {
    packageTarget = package;
    if (Destructed) return 0;
    // Damage is capped at the health left, and the return value is what was really taken. With
    // health 3, a hit of 5 returns 3 and destructs the mine; a hit of 2 returns 2 and leaves 1.
    const int dealt = std::min(countDamage, health);
    health -= dealt;
    if (health <= 0) Destruct();
    // Runs after Destruct, so the last hit also shakes and throws particles, and an override
    // already sees Destructed as true.
    OnMine();
    if (player) TryDropBooster();
    return dealt;
}

void Mine::TryDropBooster() {
    if (!boosterStorageSO || !boosterStorageSO->CanDropNewBooster() || !dependencyContainerSO) return;
    LocationZones* location = dependencyContainerSO->CurrencyWorld;
    if (!location || !dependencyContainerSO->PlayerController) return;
    // The booster appears at the package node given to StartMine, or at the mine itself when that
    // was null. The zone is looked up from the same position.
    Node* hero = packageTarget ? packageTarget : &GetNode();
    Zone* zone = location->GetNearZone(hero->Position());
    if (!zone || zone->ZoneVariant == ZoneVariant::Bridge || location->CanotDropBoosterZone(zone->ZoneIndex))
        return;
    BoostersPoolControllerEvents::PlayBoosterPickUPAction.Raise(
        hero->Position(), &zone->GetNode(), boosterStorageSO->ReturnTypeBooster(BoosterDropType::Mining),
        nullptr);
}

void Mine::OnMine() {
    if (bodyContainer && Tweening()) {
        Node* body = bodyContainer;
        StopIdleMotion();
        Tweens::Kill(body);
        // Three shakes of 0.2 s run together, and each has its own way back to rest. The scale one
        // needs another 0.1 s, so idling starts again about 0.3 s after the hit.
        Tweens::ShakeRotation(body, 0.2f, glm::vec3(1, 3, 1), 6, 90.0f, true).OnComplete([body] {
            Tweens::LocalRotate(body, glm::vec3(0.0f), 0.2f);
        });
        Tweens::ShakePosition(body, 0.2f, glm::vec3(0.02f, 0.0f, 0.02f), 10, 90.0f, true).OnComplete([body] {
            body->SetLocalPosition(glm::vec3(0.0f));
        });
        Tweens::ShakeScale(body, 0.2f, glm::vec3(0.05f, 0.1f, 0.05f), 10, 90.0f, true)
            .OnComplete(
                [this, body] { Tweens::Scale(body, 1.0f, 0.1f).OnComplete([this] { StartIdleMotion(); }); });
    }
    ParticleControllerEvents::PlayParticleAction.Raise(GetNode().Position() + particleDamagedOffset,
                                                       particleTypeDamaged);
}

void Mine::Destruct() {
    // The flag and the collider change before OnDestructed, so subclasses react to a mine that is
    // already out of play. Health is not touched here.
    Destructed = true;
    if (circleTarget) circleTarget->SetActive(false);
    if (mineCollider) mineCollider->SetEnabled(false);
    OnDestructed();
}

void Mine::Restore() {
    health = fullHealth;
    if (bodyContainer) {
        bodyContainer->SetLocalPosition(glm::vec3(0.0f));
        // The body starts 120 degrees off and turns to zero in 0.25 s; idling waits for the end of
        // that turn because both drive the rotation.
        bodyContainer->SetLocalEulerAngles(glm::vec3(0.0f, 120.0f, 0.0f));
        if (Tweening()) {
            StopIdleMotion();
            Tweens::Kill(bodyContainer);
            Tweens::LocalRotate(bodyContainer, glm::vec3(0.0f), 0.25f, RotateMode::FastBeyond360)
                .OnComplete([this] { StartIdleMotion(); });
        } else {
            bodyContainer->SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
        bodyContainer->SetActive(true);
    }
    if (mineCollider) mineCollider->SetEnabled(true);
    Destructed = false;
}

// Refills health without the regrow spin. Unlike Restore, it leaves the collider and the body's
// visibility as they are.
void Mine::ResetMine() {
    Destructed = false;
    health = fullHealth;
    StartIdleMotion();
}

void Mine::EnableCircleTarget(bool on) {
    if (!circleTarget) return;
    Node* ring = circleTarget;
    if (on) ring->SetActive(true);
    if (!Tweening()) {
        ring->SetActive(on);
        return;
    }
    // Ends a scale still in progress, so growing and shrinking do not compete for the ring.
    Tweens::Kill(ring);
    if (on) {
        Tweens::Scale(ring, 1.0f, 0.2f);
    } else {
        // The ring is hidden after it has shrunk; hiding it first would cut the animation off.
        Tweens::Scale(ring, 0.0f, 0.2f).OnComplete([ring] { ring->SetActive(false); });
    }
}

void Mine::PlaySoundMining() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(hitSound);
}

void Mine::PrepareToGenerationNewWorld() {
    if (!Tweening()) return;
    if (bodyContainer) {
        // Clearing the idle flag also keeps OnEnable from resuming the shake; StartIdleMotion has
        // to be called again.
        StopIdleMotion();
        Tweens::Kill(bodyContainer);
    }
    if (circleTarget) Tweens::Kill(circleTarget);
}

}  // namespace eh
