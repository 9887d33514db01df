/*
 * Keeps the list of mines near its node and decides which of them can be mined. StartCheck
 * launches a routine that prunes the list and switches the sphere off and on; the resulting
 * trigger events add mines found through the current world's collider registry. Queries then
 * filter the list by angle, distance and obstacles. StartCheck must be called again after the
 * routine has ended, since nothing here restarts it.
 */
#include "game/resources/MineDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/world/LocationZones.h"

namespace eh {

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A zero-length vector has no direction and would divide by zero, so the angle counts as 0.
    if (la < 1e-8f || lb < 1e-8f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

bool MineRayBlocked(PhysicsWorld* world, const glm::vec3& from, const glm::vec3& direction, LayerMask mask) {
    // Without a world or with an empty mask nothing can block.
    if (!world || mask == 0) return false;
    // The ray starts 2 units above the given point, so obstacles lower than its path are missed.
    return world->Raycast(from + glm::vec3(0.0f, 2.0f, 0.0f), direction, 1.0f, mask);
}

float MineDetector::MineAngle() const {
    return gameStorageSO ? gameStorageSO->GameParameters().MineAngle : 80.0f;
}
float MineDetector::MinRadiusMining() const {
    return gameStorageSO ? gameStorageSO->GameParameters().MinRadiusMining : 1.0f;
}
float MineDetector::MaxRadiusMining() const {
    return gameStorageSO ? gameStorageSO->GameParameters().MaxRadiusMining : 1.3f;
}

bool MineDetector::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

float MineDetector::ColliderRadius() const {
    // Twice the collider's radius, the same reach InRange uses for Currency. SetColliderRadius
    // takes the plain radius, so the two are not a matching pair.
    return sphereCollider ? 2.0f * sphereCollider->Radius() : 0.0f;
}

void MineDetector::SetColliderRadius(float radius) {
    if (sphereCollider) sphereCollider->SetRadius(radius);
}

bool MineDetector::InRange(const IMine* mine, RadiusMining which) const {
    if (!mine || !mine->ResourceTransform) return false;
    const float radius =
        which == RadiusMining::Min ? MinRadiusMining() : (sphereCollider ? sphereCollider->Radius() : 0.0f);
    // The limit is twice the chosen radius and is exclusive: with the fallback minimum of 1.0, a
    // mine at 1.9 is in range and one at 2.0 is not. Without a sphere, Currency has radius 0 and
    // nothing passes.
    return glm::distance(GetNode().Position(), mine->ResourceTransform->Position()) < 2.0f * radius;
}

bool MineDetector::MinableFromHere(const IMine* mine) const {
    // The mine pointer itself must not be null; it is read without a check.
    if (mine->Destructed || !mine->ResourceTransform) return false;
    const glm::vec3 from = GetNode().Position();
    const glm::vec3 offset = mine->ResourceTransform->Position() - from;
    // Standing on the mine gives no direction to normalise, so the ray and angle tests are
    // skipped.
    if (glm::dot(offset, offset) < 1e-12f) return InRange(mine, RadiusMining::Min);
    const glm::vec3 d = glm::normalize(offset);
    if (MineRayBlocked(PhysicsWorld::For(GetScene()), from, d, blockMineLayerMask)) return false;
    // The angle is unsigned, so the limit applies to either side of forward: 80 allows 79 degrees
    // left or right.
    return AngleBetween(GetNode().Forward(), d) < MineAngle() && InRange(mine, RadiusMining::Min);
}

bool MineDetector::AvialableMine() const {
    int count = 0;
    for (const IMine* mine : Mines)
        count += MinableFromHere(mine);
    return count > 0;
}

void MineDetector::StartCheck() {
    // Stopping the old routine first keeps two loops from toggling the same sphere.
    StopRoutine(check_);
    if (GetNode().ActiveInHierarchy()) check_ = StartRoutine(CheckRoutine());
}

void MineDetector::StopCheckMines() {
    StopRoutine(check_);
    Mines.clear();
}

Routine MineDetector::CheckRoutine() {
    Mines.clear();
    while (InGame()) {
        // Stale mines go before the pulse, which can add back those that qualify. Leaving the game
        // ends the loop without clearing the list.
        std::erase_if(Mines,
                      [this](IMine* m) { return m->Destructed || !InRange(m, RadiusMining::Currency); });
        if (sphereCollider) sphereCollider->SetEnabled(false);
        co_await RealSeconds(0.1f);
        if (sphereCollider) sphereCollider->SetEnabled(true);
        co_await RealSeconds(0.1f);
    }
}

void MineDetector::Awake() {
    if (!sphereCollider) sphereCollider = GetNode().GetComponent<Collider>();
}

void MineDetector::OnEnable() {
    // The list holds plain pointers to mines, so it is emptied before a new world is generated.
    GameManagerEvents::PrepareToGenerationWorldAction.Add(this, [this] { StopCheckMines(); });
}

void MineDetector::OnDisable() {
    GameManagerEvents::PrepareToGenerationWorldAction.Remove(this);
}

IMine* MineDetector::Lookup(Collider& other) const {
    if (!dependencyContainerSO || !dependencyContainerSO->CurrencyWorld) return nullptr;
    return dependencyContainerSO->CurrencyWorld->MineObjects.GetMineObject(&other);
}

void MineDetector::OnTriggerEnter(Collider& other) {
    // InGame is false without a container, which makes the access after it valid.
    if (!InGame() || !dependencyContainerSO->LocationLoaded) return;
    IMine* mine = Lookup(other);
    if (!mine || mine->Destructed) return;
    // Each pulse can report the same collider again, so duplicates are turned away here.
    if (std::find(Mines.begin(), Mines.end(), mine) != Mines.end()) return;
    if (InRange(mine, RadiusMining::Currency)) Mines.push_back(mine);
}

void MineDetector::OnTriggerExit(Collider& other) {
    if (IMine* mine = Lookup(other)) std::erase(Mines, mine);
}

}  // namespace eh
