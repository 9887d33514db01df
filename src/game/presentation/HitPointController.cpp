/*
 * Shows hit numbers and short texts in the world from a pool of reusable objects. Awake fills the
 * pool, and while the component is enabled two actions lead to PlayHitPoint. Both overloads get an
 * object ready through Show and then start it with Play. The pool grows when every object is busy
 * and is never trimmed here.
 */
#include "game/presentation/HitPointController.h"

#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"
#include "game/contracts/NeedBuild.h"
#include "game/presentation/HitPointObject.h"

namespace eh {

HitPointController::HitPointController() : hitPointTemplate(&HitPointObject::Create) {}

void HitPointController::Awake() {
    // Room for twice the pool lets it grow for a while without reallocating. A zero or negative
    // poolSize reserves nothing and skips the loop, so objects are then made on demand.
    _hitPointObjects.reserve(static_cast<std::size_t>(poolSize > 0 ? poolSize * 2 : 0));
    for (int i = 0; i < poolSize; ++i)
        CreateObject();
}

void HitPointController::OnEnable() {
    // The handlers are registered under this as their key, which is what OnDisable uses to remove
    // them; they capture this and must not stay behind.
    PlayHitPointAction.Add(this, [this](glm::vec3 position, int amount, glm::vec4 color, std::string icon) {
        PlayHitPoint(position, amount, color, icon);
    });
    PlayHitPointStringAction.Add(
        this, [this](glm::vec3 position, std::string text, glm::vec4 color, std::string icon) {
            PlayHitPoint(position, text, color, icon);
        });
}

void HitPointController::OnDisable() {
    PlayHitPointAction.Remove(this);
    PlayHitPointStringAction.Remove(this);
}

HitPointObject* HitPointController::PlayHitPoint(const glm::vec3& position, int amount,
                                                 const glm::vec4& color, const std::string& icon) {
    HitPointObject* hitPoint = Show(position, color);
    if (hitPoint) hitPoint->Play(amount, icon);
    return hitPoint;
}

HitPointObject* HitPointController::PlayHitPoint(const glm::vec3& position, const std::string& text,
                                                 const glm::vec4& color, const std::string& icon) {
    HitPointObject* hitPoint = Show(position, color);
    if (hitPoint) hitPoint->Play(text, icon);
    return hitPoint;
}

HitPointObject* HitPointController::Show(const glm::vec3& position, const glm::vec4& color) {
    HitPointObject* hitPoint = GetFree();
    if (!hitPoint) return nullptr;
    hitPoint->catalogue = resourcesStorageSO;
    hitPoint->properties = gameStorageSO ? gameStorageSO->GameParameters().playerProperties : nullptr;
    hitPoint->SetColor(color);
    // The object is given its catalogue, properties and colour while still inactive, and is active
    // and in place before the caller runs Play.
    hitPoint->GetNode().SetActive(true);
    hitPoint->GetNode().SetPosition(position);
    return hitPoint;
}

HitPointObject* HitPointController::GetFree() {
    // The first object that isn't busy is taken, in order of creation. With 3 objects all busy, a
    // fourth is created and stays in the pool.
    for (HitPointObject* hitPoint : _hitPointObjects)
        if (!hitPoint->isBusy) return hitPoint;
    return CreateObject();
}

HitPointObject* HitPointController::CreateObject() {
    if (!hitPointTemplate) return nullptr;
    HitPointObject* hitPoint = hitPointTemplate(GetNode());
    // A missing template or one that returns null leaves the pool unchanged, and the null travels
    // back through Show to PlayHitPoint, which then plays nothing.
    if (!hitPoint) return nullptr;
    hitPoint->GetNode().SetActive(false);
    hitPoint->isBusy = false;
    _hitPointObjects.push_back(hitPoint);
    return hitPoint;
}

}  // namespace eh
