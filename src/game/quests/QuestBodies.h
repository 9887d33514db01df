#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eh {

class Node;
class Primitive;

// The looks of the quests, drawn from primitives: each reads at a glance from the camera.

// A golden key lying flat on `body` (its origin on the ground under the key).
void BuildKeyBody(Node& body);
// A low stone plinth the key rests on.
void BuildKeyPlinth(Node& quest, const glm::vec3& at);
// A weathered stone column standing on the key, `height` tall, that can sink into the ground.
Node* BuildColumnBody(Node& quest, float height);
// A barred cage over the key; returns the door's hinge (turning it about y swings the door).
Node* BuildCageBody(Node& quest);
// A crystal cluster on a rock: `pieces` crystals, the first ones being the outer ones, which
// break first.
std::vector<Node*> BuildCrystalStoneBody(Node& body, int pieces);
// A ring on the ground round a mine, shown while the hero aims at it.
Node* BuildTargetCircle(Node& quest, float diameter);
// A red altar with a skull-white mark: the boss's trophy stand.
void BuildBossAltar(Node& quest);
// A little pennant beside the bridge key.
void BuildBridgeMarker(Node& quest, const glm::vec3& at);
// The posts round the puzzle's key and the ropes strung between them (rope i from post i to i+1).
void BuildPuzzleFence(Node& quest, float halfSize, std::vector<Node*>& sticks, std::vector<Node*>& ropes,
                      std::vector<Node*>& ropeParticlePoints);
// A floor button showing its number as dots; returns the top plate that colours and the mover.
Primitive* BuildPuzzleButtonBody(Node& button, int dots, Node*& mover);

}  // namespace eh
