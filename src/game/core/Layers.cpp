/*
 * Switches off collisions between layer pairs that need no contact; it turns nothing on, so other
 * pairs keep the world's existing setting.
 */
#include "game/core/Layers.h"

#include "engine/physics/PhysicsWorld.h"

namespace eh {

void ConfigureGameLayers(PhysicsWorld& world) {
    const int passive[] = {Layers::Default, Layers::Ground, Layers::Obstacle, Layers::MineBody,
                           Layers::Mine,    Layers::PickUp, Layers::Drop};
    // Covers each passive layer against itself too.
    for (int a : passive)
        for (int b : passive)
            world.SetLayerCollision(a, b, false);
    world.SetLayerCollision(Layers::Enemy, Layers::Enemy, false);
    world.SetLayerCollision(Layers::Enemy, Layers::PickUp, false);
    world.SetLayerCollision(Layers::Enemy, Layers::Mine, false);
    // Afterwards Presence and HeroPresence can meet only each other, and Spear and EnemyDetector
    // only Enemy. A newly added layer is shut out from all four.
    for (int layer = 0; layer < kMaxPhysicsLayers; ++layer) {
        if (layer != Layers::HeroPresence) world.SetLayerCollision(Layers::Presence, layer, false);
        if (layer != Layers::Presence) world.SetLayerCollision(Layers::HeroPresence, layer, false);
        if (layer != Layers::Enemy) {
            world.SetLayerCollision(Layers::Spear, layer, false);
            world.SetLayerCollision(Layers::EnemyDetector, layer, false);
        }
    }
}

}  // namespace eh
