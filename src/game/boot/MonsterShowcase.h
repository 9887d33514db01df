#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class AnimationController;
class DependencyContainer;
class EnemiesStorage;
class GameScreen;
class Node;

// For looking at the monsters' bodies the way a player sees them: once a game is in play, every kind
// of the enemy catalogue stands beside the hero in three rows, walking side-on, biting toward the
// camera every second, and dead, under the night's light; the walkers are marked for the off-screen arrows.
// Nothing of the game's own state changes (nothing registers, nothing is saved); the bodies come from the
// registry's body factory.
class MonsterShowcase : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;
    GameScreen* screen = nullptr;  // turned to night when the bodies appear
    float spacing = 2.2f;          // between kinds along a row
    float biteEvery = 1.2f;        // seconds

    void Update() override;

private:
    void Stage(Node& hero);
    float Across(int kind, int kinds) const;
    AnimationController* Place(Node& parent, int kind, int row, int kinds, const glm::vec3& at);

    bool staged_ = false;
    float nextBite_ = 0.0f;
    std::vector<AnimationController*> biters_;
};

}  // namespace eh
