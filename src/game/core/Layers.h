#pragma once

namespace eh {

class PhysicsWorld;

// Node layers of the game's collision volumes and the pairs of them that may meet.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int Ground = 1;
    static constexpr int Obstacle = 2;  // walls, buildings: block the hero and the mining ray
    static constexpr int MineBody = 3;  // trunks and rocks: block the hero, not the mining ray
    static constexpr int Player = 8;
    static constexpr int Mine = 9;
    static constexpr int PickUp = 10;
    static constexpr int Drop = 11;  // zones, workbench inputs, stands, traps the hero pays into
    static constexpr int Enemy = 12;
    static constexpr int Survivor = 13;
    static constexpr int Spear = 14;
    static constexpr int Presence = 15;       // status bars' and pick-up points' spheres
    static constexpr int HeroPresence = 16;   // the hero's small collider those spheres report
    static constexpr int EnemyDetector = 17;  // attackers' reach spheres: they look only for monsters
};

// Mines, pick-ups and drop volumes only ever meet the hero and the survivors; presence spheres only
// meet the hero's presence collider; monsters do not test monsters; spears and attackers' reach
// spheres test monsters only.
void ConfigureGameLayers(PhysicsWorld& world);

}  // namespace eh
