/*
 * Runs one pooled particle effect and hands its sprites to up to two billboard sets, one
 * alpha-blended and one additive. Play wakes the node, starts the simulation at the node's pose
 * and starts the busy timer. Update advances both and puts the node to sleep when the timer has
 * run out and no particles live.
 */
#include "game/presentation/ParticleObject.h"

#include "engine/render/BillboardSet.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/presentation/ParticleTemplates.h"

namespace eh {

ParticleObject::ParticleObject(const ParticleTemplate* particleTemplate) {
    // Without a template the type keeps its default and Play does nothing.
    if (!particleTemplate) return;
    particleType = particleTemplate->particleType;
    particleSystem.SetTemplate(particleTemplate);
}

void ParticleObject::Awake() {
    FindRenderers();
}

void ParticleObject::FindRenderers() {
    for (BillboardSet* set : GetNode().GetComponents<BillboardSet>())
        (set->additive ? additiveRenderer : alphaRenderer) = set;
    const ParticleTemplate* t = particleSystem.Template();
    if (!t) return;
    if (!alphaRenderer && t->UsesAlpha()) alphaRenderer = GetNode().AddComponent<BillboardSet>();
    if (!additiveRenderer && t->UsesAdditive()) {
        additiveRenderer = GetNode().AddComponent<BillboardSet>();
        additiveRenderer->additive = true;
    }
    // Reserves twice the particle maximum, so sprite lists up to that size need no allocation
    // during play.
    const std::size_t capacity = static_cast<std::size_t>(t->MaxParticles()) * 2;
    if (alphaRenderer) alphaRenderer->sprites.reserve(capacity);
    if (additiveRenderer) additiveRenderer->sprites.reserve(capacity);
}

void ParticleObject::Play(const glm::vec4& color) {
    const ParticleTemplate* t = particleSystem.Template();
    if (!t) return;
    GetNode().SetActive(true);
    // Covers an effect played before it has found its renderers.
    if (alphaRenderer == nullptr && additiveRenderer == nullptr) FindRenderers();
    particleSystem.Play(GetNode().Position(), GetNode().Rotation(), color);
    IsBusy = true;
    busyLeft_ = t->duration;
    // Writes sprites at once, so the effect does not wait for its first Update to show.
    WriteRenderers();
}

void ParticleObject::Stop() {
    particleSystem.Stop();
    IsBusy = false;
    busyLeft_ = 0.0f;
    WriteRenderers();
    GetNode().SetActive(false);
}

void ParticleObject::Update() {
    particleSystem.Simulate(Time::deltaTime);
    if (IsBusy) {
        // Particles follow game time but the timer follows real time: if game time stops, the
        // effect still becomes free while its particles stand still and keep the node awake.
        busyLeft_ -= Time::unscaledDeltaTime;
        if (busyLeft_ <= 0.0f) IsBusy = false;
    }
    WriteRenderers();
    if (!IsBusy && !particleSystem.IsAlive()) GetNode().SetActive(false);
}

void ParticleObject::WriteRenderers() {
    // Skips just the sprite output; simulation and the busy timer go on, so effects are freed the
    // same way with visuals hidden.
    if (!GetScene().VisualsShown()) return;
    particleSystem.WriteSprites(alphaRenderer ? &alphaRenderer->sprites : nullptr,
                                additiveRenderer ? &additiveRenderer->sprites : nullptr);
}

}  // namespace eh
