#pragma once

// ParticleController: plays the game's particle effects from per-type pools. Others reach it only
// through its static events.

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/ParticleControllerEvents.h"

namespace eh {

class ParticleObject;
class ParticleTemplates;
struct ParticleTemplate;

class ParticleController : public Component, public ParticleControllerEvents {
public:
    explicit ParticleController(const ParticleTemplates* templates = nullptr);
    explicit ParticleController(std::shared_ptr<const ParticleTemplates> templates);

    const ParticleTemplates* particleTemplates = nullptr;
    int particlePoolSize = 10;  // per type, made at creation

    // Uses templates the controller keeps alive itself (the game's, loaded from data). Set after
    // creation, they make the pools that creation could not.
    void SetTemplates(std::shared_ptr<const ParticleTemplates> templates);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Each returns the effect it played, or nullptr when the type has no template.
    ParticleObject* PlayParticle(const glm::vec3& position, ParticleType particleType);
    ParticleObject* PlayParticleRotation(const glm::vec3& position, const glm::vec3& eulerAngles,
                                         ParticleType particleType);
    ParticleObject* PlayParticleWitColor(const glm::vec3& position, ParticleType particleType,
                                         const glm::vec4& color);

    const std::vector<ParticleObject*>& ParticleObjects() const { return particleObjects; }
    std::size_t PoolSize(ParticleType particleType) const;
    std::size_t PlayingCount() const;  // effects that are busy or still have particles

private:
    void BuildPools();
    ParticleObject* GetFree(ParticleType particleType);
    ParticleObject* CreateEffect(const ParticleTemplate& particleTemplate);
    static std::size_t Slot(ParticleType particleType);

    std::shared_ptr<const ParticleTemplates> ownedTemplates_;
    bool awake_ = false;
    std::vector<ParticleObject*> particleObjects;
    std::array<std::vector<ParticleObject*>, EnumCount<ParticleType>()> byType_;
};

}  // namespace eh
