/*
 * Builds a placeholder monster out of primitives. A table gives each kind its height, length and
 * two colours, and one of two builders, upright siren or four-legged beast, scales its parts from
 * those numbers. The node names are part of the contract: the code that assembles a monster finds
 * "Bone", "HeadHorse" and "Blood" by name, so renaming a part silently disconnects it.
 */
#include "game/enemies/EnemyStandInBody.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"

namespace eh {

namespace {

// The table in OutlineOf fills these fields by position, so their order must match the order of
// its braces.
struct Outline {
    float height;      // of the whole body
    float length;      // of the trunk along z
    glm::vec4 skin;    // trunk and head
    glm::vec4 accent;  // ears, spikes, eyes
};

Outline OutlineOf(EnemyType type) {
    switch (type) {
        case EnemyType::Cat:
            return {0.8f, 0.9f, {0.32f, 0.22f, 0.42f, 1}, {0.95f, 0.85f, 0.2f, 1}};
        case EnemyType::Dog:
            return {1.0f, 1.2f, {0.42f, 0.36f, 0.3f, 1}, {0.9f, 0.3f, 0.2f, 1}};
        case EnemyType::Hagi:
            return {0.9f, 1.0f, {0.2f, 0.32f, 0.22f, 1}, {0.7f, 0.85f, 0.3f, 1}};
        case EnemyType::Horse:
            return {1.8f, 1.6f, {0.18f, 0.18f, 0.24f, 1}, {0.85f, 0.2f, 0.25f, 1}};
        case EnemyType::House:
            return {1.9f, 1.4f, {0.45f, 0.3f, 0.25f, 1}, {0.95f, 0.6f, 0.2f, 1}};
        case EnemyType::Siren:
            return {2.2f, 0.9f, {0.15f, 0.4f, 0.45f, 1}, {0.6f, 0.95f, 0.9f, 1}};
        case EnemyType::SirenBoss:
            return {4.0f, 1.8f, {0.25f, 0.12f, 0.35f, 1}, {1.0f, 0.3f, 0.6f, 1}};
        case EnemyType::None:
            break;
    }
    // Reached for None and for a value outside the enum: a plain grey body of height and length 1.
    return {1.0f, 1.0f, {0.3f, 0.3f, 0.3f, 1}, {1, 1, 1, 1}};
}

// The position is relative to the parent, so eyes, ears and crest made on the head node are placed
// from the head and follow it.
Node* Part(Node& parent, const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
           glm::vec4 colour) {
    Node* node = parent.CreateChild(name);
    node->SetLocalPosition(at);
    node->AddComponent<Primitive>(shape, size, colour);
    return node;
}

// Four-legged kinds: a trunk, a head in front, legs, ears or spikes.
void BuildBeast(Node& body, EnemyType type, const Outline& o) {
    // Example for Dog (height 1.0, length 1.2): legs 0.35 and trunk 0.4 put the back at 0.75, the
    // trunk is 0.54 wide, and the head of size 0.38 has its node at 0.864.
    const float legHeight = o.height * 0.35f;
    const float trunkHeight = o.height * 0.4f;
    const float width = o.length * 0.45f;
    Node* trunk = Part(body, "Bone", PrimitiveShape::Box, {0, legHeight + trunkHeight * 0.5f, 0},
                       {width, trunkHeight, o.length}, o.skin);
    (void)trunk;
    const float headSize = o.height * 0.38f;
    // The house monster's head takes the name its animation driver looks for, so it can be hidden
    // on death. It is therefore not collected among the bones.
    Node* head =
        Part(body, type == EnemyType::House ? "HeadHorse" : "Bone", PrimitiveShape::Sphere,
             {0, legHeight + trunkHeight + headSize * 0.3f, o.length * 0.5f}, glm::vec3(headSize), o.skin);
    Part(*head, "Eye", PrimitiveShape::Sphere, {headSize * 0.22f, headSize * 0.1f, headSize * 0.42f},
         glm::vec3(headSize * 0.18f), o.accent);
    Part(*head, "Eye", PrimitiveShape::Sphere, {-headSize * 0.22f, headSize * 0.1f, headSize * 0.42f},
         glm::vec3(headSize * 0.18f), o.accent);
    // Even i goes to +x and odd to -x; the first two are in front, the last two behind. For Dog
    // that gives x = ±0.216 and z = ±0.42.
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? 0.5f : -0.5f) * width * 0.8f;
        const float z = (i < 2 ? 0.35f : -0.35f) * o.length;
        // Scaling the skin by 0.8 darkens the legs but also lowers alpha from 1 to 0.8; the added
        // 0.2 brings alpha back to 1.
        Part(body, "Leg", PrimitiveShape::Cylinder, {x, legHeight * 0.5f, z},
             {width * 0.22f, legHeight, width * 0.22f}, o.skin * 0.8f + glm::vec4(0, 0, 0, 0.2f));
    }
    if (type == EnemyType::Hagi) {
        // Subtracting 2 centres the row on the trunk: with Hagi's length of 1.0 the spikes stand
        // at z = -0.36, -0.18, 0, 0.18 and 0.36.
        for (int i = 0; i < 5; ++i)
            Part(body, "Spike", PrimitiveShape::Cone,
                 {0, legHeight + trunkHeight + 0.1f, (static_cast<float>(i) - 2.0f) * o.length * 0.18f},
                 {0.18f, 0.35f, 0.18f}, o.accent);
    } else if (type == EnemyType::House) {
        // The 0.35 is half the roof's height of 0.7, the same half-height offset that the legs and
        // trunk use, so the roof rests on the trunk's top, 1.425 for House.
        Part(body, "Roof", PrimitiveShape::Cone, {0, legHeight + trunkHeight + 0.35f, -o.length * 0.1f},
             {width * 1.4f, 0.7f, o.length * 0.8f}, o.accent);
        // Found by name as the driver's particleBlood, which PrepareAnimationEnemy switches off
        // and on.
        Part(body, "Blood", PrimitiveShape::Sphere, {0, legHeight + trunkHeight, o.length * 0.45f},
             glm::vec3(0.25f), {0.7f, 0.05f, 0.05f, 1});
    } else {
        Part(*head, "Ear", PrimitiveShape::Cone, {headSize * 0.3f, headSize * 0.5f, 0},
             glm::vec3(headSize * 0.35f), o.accent);
        Part(*head, "Ear", PrimitiveShape::Cone, {-headSize * 0.3f, headSize * 0.5f, 0},
             glm::vec3(headSize * 0.35f), o.accent);
    }
}

// Sirens stand upright: a tall tail-trunk, a chest and a head with a crest.
void BuildSiren(Node& body, const Outline& o) {
    // Heights are fractions of h. For Siren (2.2) the tail is 1.1 tall, the chest sits at 1.32 and
    // the head at 1.87. The chest starts slightly below the tail's tip, so no gap shows between
    // them.
    const float h = o.height;
    Part(body, "Bone", PrimitiveShape::Cone, {0, h * 0.25f, 0}, {o.length * 0.7f, h * 0.5f, o.length * 0.7f},
         o.skin);
    Part(body, "Bone", PrimitiveShape::Cylinder, {0, h * 0.6f, 0},
         {o.length * 0.45f, h * 0.3f, o.length * 0.45f}, o.skin);
    Node* head =
        Part(body, "Bone", PrimitiveShape::Sphere, {0, h * 0.85f, 0.05f}, glm::vec3(h * 0.2f), o.skin);
    Part(*head, "Crest", PrimitiveShape::Cone, {0, h * 0.12f, -0.05f}, {h * 0.1f, h * 0.18f, h * 0.2f},
         o.accent);
    Part(*head, "Eye", PrimitiveShape::Sphere, {h * 0.04f, 0.0f, h * 0.09f}, glm::vec3(h * 0.04f), o.accent);
    Part(*head, "Eye", PrimitiveShape::Sphere, {-h * 0.04f, 0.0f, h * 0.09f}, glm::vec3(h * 0.04f), o.accent);
    // The side value mirrors the arm: x = ±0.315 for Siren. Its thickness follows h, so the boss
    // gets thicker arms.
    for (int side : {-1, 1})
        Part(body, "Arm", PrimitiveShape::Box, {side * o.length * 0.35f, h * 0.6f, 0.1f},
             {0.12f * h * 0.3f, h * 0.28f, 0.12f * h * 0.3f}, o.skin);
}

}  // namespace

// This is the table's figure, not a measurement of the built parts, and BuildEnemy uses it for
// template bodies too. The health bar goes 0.5 above it, at 4.5 for SirenBoss.
float EnemyBodyHeight(EnemyType type) {
    return OutlineOf(type).height;
}

// Each call adds a new child to the parent, which keeps ownership; the returned pointer is for
// looking up parts.
Node* BuildEnemyStandInBody(EnemyType type, Node& parent) {
    Node* body = parent.CreateChild("StandInBody");
    const Outline outline = OutlineOf(type);
    if (type == EnemyType::Siren || type == EnemyType::SirenBoss) {
        BuildSiren(*body, outline);
    } else {
        BuildBeast(*body, type, outline);
    }
    return body;
}

}  // namespace eh
