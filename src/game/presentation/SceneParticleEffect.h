#pragma once

// SceneParticleEffect: an authored effect that belongs to a node of a scene object (a building's
// level-up burst, a saw's shavings) rather than to the pools. It plays whenever its node is switched
// on; a looping one plays again each time a play ends while the node stays on. Switched off, its
// particles are gone at once.

#include "engine/runtime/Component.h"
#include "game/presentation/ParticleSystem.h"

namespace eh {

class BillboardSet;
class Node;
struct ParticleTemplate;

class SceneParticleEffect : public Component {
public:
    SceneParticleEffect(const ParticleTemplate* particleTemplate, bool loop);

    ParticleSystem particleSystem;
    bool loop = false;
    BillboardSet* alphaRenderer = nullptr;
    BillboardSet* additiveRenderer = nullptr;

    // Gives the node the effect, once; attaching does not play it.
    static SceneParticleEffect* Attach(Node& node, const ParticleTemplate* particleTemplate, bool loop);

    void Play();
    int PlayCount() const { return playCount_; }
    bool IsPlaying() const { return particleSystem.IsAlive(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteRenderers();

    bool armed_ = false;  // switched on after attaching
    float playLeft_ = 0.0f;
    int playCount_ = 0;
};

}  // namespace eh
