/*
 * Answers the static particle events by placing a pooled effect in the world and starting it.
 * Awake, or SetTemplates when templates arrive later, fills one pool per particle type that has a
 * template. The Play methods take an effect from GetFree, set its pose and start it; the effect
 * frees itself afterwards. particleObjects lists all effects and byType_ holds the same pointers
 * sorted by type, so CreateEffect must add to both.
 */
#include "game/presentation/ParticleController.h"

#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "game/presentation/ParticleObject.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {

// The templates are borrowed here: the caller keeps them alive. Null leaves the default pool size
// and postpones the pools.
ParticleController::ParticleController(const ParticleTemplates* templates) : particleTemplates(templates) {
    if (templates) particlePoolSize = templates->particlePoolSize;
}

ParticleController::ParticleController(std::shared_ptr<const ParticleTemplates> templates) {
    SetTemplates(std::move(templates));
}

void ParticleController::SetTemplates(std::shared_ptr<const ParticleTemplates> templates) {
    ownedTemplates_ = std::move(templates);
    particleTemplates = ownedTemplates_.get();
    if (particleTemplates) particlePoolSize = particleTemplates->particlePoolSize;
    // Before Awake this does nothing, as Awake will build the pools itself. Existing effects also
    // prevent it, so a second call does not double the pools.
    if (awake_ && particleObjects.empty()) BuildPools();
}

void ParticleController::Awake() {
    // Set before the template check, so that a later SetTemplates knows it has to build the pools
    // itself.
    awake_ = true;
    if (!particleTemplates) {
        Log::Warning("ParticleController has no effect templates yet; effects will not show");
        return;
    }
    BuildPools();
}

void ParticleController::BuildPools() {
    if (!particleTemplates) return;
    // Every effect is made and sized up front, so that the first hit of the night allocates nothing.
    for (ParticleType type : AllValues<ParticleType>()) {
        const ParticleTemplate* t = particleTemplates->Get(type);
        // A type without a template gets no pool, and playing it returns nullptr.
        if (!t) continue;
        for (int i = 0; i < particlePoolSize; ++i)
            CreateEffect(*t);
    }
}

void ParticleController::OnEnable() {
    // Registered under this object's address, the key OnDisable needs to remove the handlers
    // again.
    PlayParticleAction.Add(this,
                           [this](glm::vec3 position, ParticleType type) { PlayParticle(position, type); });
    PlayParticleRotationAction.Add(this, [this](glm::vec3 position, glm::vec3 euler, ParticleType type) {
        PlayParticleRotation(position, euler, type);
    });
    PlayParticleWitColorAction.Add(this, [this](glm::vec3 position, ParticleType type, glm::vec4 color) {
        PlayParticleWitColor(position, type, color);
    });
}

void ParticleController::OnDisable() {
    PlayParticleAction.Remove(this);
    PlayParticleRotationAction.Remove(this);
    PlayParticleWitColorAction.Remove(this);
}

ParticleObject* ParticleController::PlayParticle(const glm::vec3& position, ParticleType particleType) {
    ParticleObject* effect = GetFree(particleType);
    if (!effect) return nullptr;
    // The pose has to be set before Play, which reads the node's position and rotation once as it
    // starts the particles.
    effect->GetNode().SetPosition(position);
    effect->GetNode().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // a pooled effect may still be turned
    effect->Play();
    return effect;
}

ParticleObject* ParticleController::PlayParticleRotation(const glm::vec3& position,
                                                         const glm::vec3& eulerAngles,
                                                         ParticleType particleType) {
    ParticleObject* effect = GetFree(particleType);
    if (!effect) return nullptr;
    effect->GetNode().SetPosition(position);
    // Overwrites whatever rotation the last use left, so no reset is needed here.
    effect->GetNode().SetEulerAngles(eulerAngles);
    effect->Play();
    return effect;
}

ParticleObject* ParticleController::PlayParticleWitColor(const glm::vec3& position, ParticleType particleType,
                                                         const glm::vec4& color) {
    ParticleObject* effect = GetFree(particleType);
    if (!effect) return nullptr;
    effect->GetNode().SetPosition(position);
    effect->GetNode().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Passes the tint on; the other two methods use Play's default of white.
    effect->Play(color);
    return effect;
}

std::size_t ParticleController::PoolSize(ParticleType particleType) const {
    const std::size_t slot = Slot(particleType);
    return slot < byType_.size() ? byType_[slot].size() : 0;
}

std::size_t ParticleController::PlayingCount() const {
    std::size_t n = 0;
    for (const ParticleObject* effect : particleObjects)
        n += effect->GetNode().ActiveSelf();
    return n;
}

// Returns the first effect that is not busy, or adds one when all are: with ten busy, the eleventh
// request makes an effect that stays in the pool. An effect stops being busy when its duration
// ends, so it can be reused while its last particles are still alive.
ParticleObject* ParticleController::GetFree(ParticleType particleType) {
    const std::size_t slot = Slot(particleType);
    if (slot >= byType_.size()) return nullptr;
    for (ParticleObject* effect : byType_[slot])
        if (!effect->IsBusy) return effect;
    const ParticleTemplate* t = particleTemplates ? particleTemplates->Get(particleType) : nullptr;
    if (!t) return nullptr;
    return CreateEffect(*t);
}

ParticleObject* ParticleController::CreateEffect(const ParticleTemplate& particleTemplate) {
    const std::size_t slot = Slot(particleTemplate.particleType);
    Node* node = GetNode().CreateChild(std::string(ToString(particleTemplate.particleType)) + "_" +
                                       std::to_string(byType_[slot].size()));
    auto* effect = node->AddComponent<ParticleObject>(&particleTemplate);
    // A free effect sleeps; ParticleObject::Play wakes it.
    node->SetActive(false);
    particleObjects.push_back(effect);
    byType_[slot].push_back(effect);
    return effect;
}

std::size_t ParticleController::Slot(ParticleType particleType) {
    // The enumeration runs 0..N-1.
    return static_cast<std::size_t>(ToInt(particleType));
}

}  // namespace eh
