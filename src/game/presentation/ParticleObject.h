#pragma once

// ParticleObject: one pooled effect. Its node is inactive while it is free, so a free effect costs
// nothing per frame; playing wakes it, and it puts itself back to sleep once its particles are gone.

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/presentation/ParticleSystem.h"

namespace eh {

class BillboardSet;
struct ParticleTemplate;

class ParticleObject : public Component {
public:
    explicit ParticleObject(const ParticleTemplate* particleTemplate = nullptr);

    ParticleType particleType = ParticleType::DamageTree;
    ParticleSystem particleSystem;
    BillboardSet* alphaRenderer = nullptr;  // found (or made) at creation
    BillboardSet* additiveRenderer = nullptr;
    bool IsBusy = false;

    void Awake() override;
    void Update() override;

    // Plays at the node's pose; busy for the template's duration of real time. The colour tints it.
    void Play(const glm::vec4& color = glm::vec4(1.0f));
    void Stop();  // back to free and asleep at once

    float BusyTimeLeft() const { return busyLeft_; }

private:
    void FindRenderers();
    void WriteRenderers();

    float busyLeft_ = 0.0f;
};

}  // namespace eh
