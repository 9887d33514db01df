/*
 * Builds the looks of the quests from primitive parts hung under the node passed in, in that
 * node's local space. Parts that have to move later, such as the door, the sticks or a button's
 * plate, hang under a child node of their own, which the builder hands back by return value or
 * out-parameter. A part is placed by its centre, so one that stands on the ground has its y at
 * half its height. No state is kept between calls, so building twice on one node adds a second set
 * of parts.
 */
#include "game/quests/QuestBodies.h"

#include <cmath>

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"

namespace eh {

namespace {

const glm::vec4 kGold{0.96f, 0.74f, 0.22f, 1.0f};
const glm::vec4 kStone{0.62f, 0.6f, 0.56f, 1.0f};
const glm::vec4 kDarkStone{0.42f, 0.4f, 0.38f, 1.0f};
const glm::vec4 kIron{0.28f, 0.29f, 0.32f, 1.0f};
const glm::vec4 kWood{0.48f, 0.32f, 0.18f, 1.0f};
const glm::vec4 kRope{0.82f, 0.72f, 0.5f, 1.0f};
const glm::vec4 kCrystal{0.45f, 0.85f, 1.0f, 1.0f};
const glm::vec4 kBossRed{0.62f, 0.12f, 0.14f, 1.0f};
const glm::vec4 kBone{0.92f, 0.9f, 0.82f, 1.0f};

constexpr float kTau = 6.2831853f;

// The angle is in radians and turns from +x towards +z: 0 gives (radius, y, 0) and a quarter turn
// gives (0, y, radius).
glm::vec3 OnCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

void BuildKeyBody(Node& body) {
    Node* key = body.CreateChild("KeyShape");
    // The lift is on this child, so the body's origin stays on the ground and the parts below can
    // be placed round zero.
    key->SetLocalPosition({0.0f, 0.45f, 0.0f});
    Node* ring =
        AddPrimitivePart(*key, "Bow", PrimitiveShape::Torus, {-0.28f, 0, 0}, {0.32f, 0.07f, 0.32f}, kGold);
    // An unturned torus lies flat, as the target circle does. The quarter turn about x stands the
    // ring in the x-y plane, where the shaft and the bits are.
    ring->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddPrimitivePart(*key, "Shaft", PrimitiveShape::Box, {0.08f, 0, 0}, {0.48f, 0.07f, 0.07f}, kGold);
    // Both bits have their top at y -0.01, inside the shaft, so no gap shows; they reach down to
    // -0.15 and -0.11.
    AddPrimitivePart(*key, "Bit1", PrimitiveShape::Box, {0.22f, -0.08f, 0}, {0.06f, 0.14f, 0.07f}, kGold);
    AddPrimitivePart(*key, "Bit2", PrimitiveShape::Box, {0.3f, -0.06f, 0}, {0.06f, 0.1f, 0.07f}, kGold);
}

void BuildKeyPlinth(Node& quest, const glm::vec3& at) {
    AddPrimitivePart(quest, "Plinth", PrimitiveShape::Cylinder, at + glm::vec3(0, 0.1f, 0),
                     {0.7f, 0.2f, 0.7f}, kDarkStone);
}

Node* BuildColumnBody(Node& quest, float height) {
    Node* column = quest.CreateChild("Column");
    // The shaft ends inside the capital, and a column sunk by its whole height is under the ground.
    const float top = height - 0.02f;
    // With a height of 3, top is 2.98, the shaft runs from 0 to 2.78 and the capital from 2.74 to
    // 2.98, an overlap of 0.04. The height must be more than 0.22, or the shaft's length drops to
    // zero or below.
    AddPrimitivePart(*column, "Shaft", PrimitiveShape::Cylinder, {0, (top - 0.2f) * 0.5f, 0},
                     {1.1f, top - 0.2f, 1.1f}, kStone);
    AddPrimitivePart(*column, "Base", PrimitiveShape::Box, {0, 0.15f, 0}, {1.4f, 0.3f, 1.4f}, kDarkStone);
    AddPrimitivePart(*column, "Capital", PrimitiveShape::Box, {0, top - 0.12f, 0}, {1.4f, 0.24f, 1.4f},
                     kDarkStone);
    // The bands sit at a quarter, half and three quarters of the height, and are slightly wider
    // than the shaft so that they show round it.
    for (int i = 1; i <= 3; ++i)
        AddPrimitivePart(*column, "Band", PrimitiveShape::Torus,
                         {0, height * static_cast<float>(i) / 4.0f, 0}, {1.16f, 0.08f, 1.16f}, kGold);
    return column;
}

Node* BuildCageBody(Node& quest) {
    const float half = 0.65f, height = 1.5f;
    Node* cage = quest.CreateChild("Cage");
    AddPrimitivePart(*cage, "Floor", PrimitiveShape::Box, {0, 0.05f, 0},
                     {2 * half + 0.1f, 0.1f, 2 * half + 0.1f}, kDarkStone);
    // An open roof of beams, so that the key inside shows from the camera above.
    for (float side : {-half, half}) {
        AddPrimitivePart(*cage, "RoofBeam", PrimitiveShape::Box, {0, height, side},
                         {2 * half + 0.1f, 0.08f, 0.08f}, kIron);
        AddPrimitivePart(*cage, "RoofBeam", PrimitiveShape::Box, {side, height, 0},
                         {0.08f, 0.08f, 2 * half + 0.1f}, kIron);
    }
    AddPrimitivePart(*cage, "RoofBeam", PrimitiveShape::Box, {0, height, 0}, {0.08f, 0.08f, 2 * half}, kIron);
    // Bars on the back and the sides; the front (-z) is the door.
    for (int i = 0; i < 5; ++i) {
        // Five evenly spaced places from -half to half: -0.65, -0.325, 0, 0.325 and 0.65. The same
        // t is x along the back and z along the sides.
        const float t = -half + 2 * half * static_cast<float>(i) / 4.0f;
        AddPrimitivePart(*cage, "Bar", PrimitiveShape::Cylinder, {t, height * 0.5f, half},
                         {0.07f, height, 0.07f}, kIron);
        AddPrimitivePart(*cage, "Bar", PrimitiveShape::Cylinder, {-half, height * 0.5f, t},
                         {0.07f, height, 0.07f}, kIron);
        AddPrimitivePart(*cage, "Bar", PrimitiveShape::Cylinder, {half, height * 0.5f, t},
                         {0.07f, height, 0.07f}, kIron);
    }
    Node* hinge = cage->CreateChild("DoorHinge");
    // The hinge stands at the left end of the front edge and the door's parts are measured from
    // it, with x from 0 to 2 * half. Turning this node about y therefore swings the whole door
    // round that corner.
    hinge->SetLocalPosition({-half, 0, -half});
    // Starts at 1 because the left side's first bar already stands at the hinge. The door's own
    // bars are at x 0.325, 0.65, 0.975 and 1.3.
    for (int i = 1; i < 5; ++i) {
        const float x = 2 * half * static_cast<float>(i) / 4.0f;
        AddPrimitivePart(*hinge, "DoorBar", PrimitiveShape::Cylinder, {x, height * 0.5f, 0},
                         {0.07f, height, 0.07f}, kIron);
    }
    AddPrimitivePart(*hinge, "DoorRail", PrimitiveShape::Box, {half, 0.25f, 0}, {2 * half, 0.08f, 0.08f},
                     kIron);
    AddPrimitivePart(*hinge, "DoorRail", PrimitiveShape::Box, {half, height - 0.25f, 0},
                     {2 * half, 0.08f, 0.08f}, kIron);
    AddPrimitivePart(*hinge, "Lock", PrimitiveShape::Box, {2 * half - 0.1f, height * 0.5f, -0.05f},
                     {0.16f, 0.2f, 0.08f}, kGold);
    return hinge;
}

std::vector<Node*> BuildCrystalStoneBody(Node& body, int pieces) {
    AddPrimitivePart(body, "Rock", PrimitiveShape::Rock, {0, 0.3f, 0}, {1.5f, 0.7f, 1.5f}, kDarkStone);
    std::vector<Node*> crystals;
    for (int i = 0; i < pieces; ++i) {
        // The outer crystals come first and break first; the tall core goes last.
        const bool core = i == pieces - 1;
        // The outer crystals share the full turn without the core: with 5 pieces, four stand at 0,
        // 90, 180 and 270 degrees and the fifth is the core. A single piece is the core alone, and
        // the max then keeps the divisor from being zero.
        const float angle = kTau * static_cast<float>(i) / static_cast<float>(std::max(1, pieces - 1));
        const glm::vec3 at = core ? glm::vec3(0, 1.2f, 0) : OnCircle(0.45f, angle, 0.85f);
        const glm::vec3 size = core ? glm::vec3(0.55f, 1.5f, 0.55f) : glm::vec3(0.32f, 0.85f, 0.32f);
        Node* crystal = AddPrimitivePart(body, "Crystal", PrimitiveShape::Cone, at, size, kCrystal);
        if (!core) crystal->SetLocalEulerAngles({std::cos(angle) * 18.0f, 0.0f, -std::sin(angle) * 18.0f});
        crystals.push_back(crystal);
    }
    return crystals;
}

Node* BuildTargetCircle(Node& quest, float diameter) {
    Node* circle = AddPrimitivePart(quest, "CircleTarget", PrimitiveShape::Torus, {0, 0.04f, 0},
                                    {diameter, 0.05f, diameter}, glm::vec4(1.0f, 0.95f, 0.5f, 1.0f));
    circle->GetComponent<Primitive>()->castShadow = false;
    return circle;
}

void BuildBossAltar(Node& quest) {
    AddPrimitivePart(quest, "Altar", PrimitiveShape::Box, {0, 0.25f, 0}, {1.0f, 0.5f, 0.8f}, kBossRed);
    // The slab lies from 0.5, the top of the altar, to 0.56, and juts out 0.075 on each side.
    AddPrimitivePart(quest, "AltarTop", PrimitiveShape::Box, {0, 0.53f, 0}, {1.15f, 0.06f, 0.95f},
                     kDarkStone);
    // The same set is built on both sides. A pole ends at 1.6 and the skull, 0.2 across and
    // centred at 1.7, rests on its tip.
    for (float side : {-0.7f, 0.7f}) {
        AddPrimitivePart(quest, "Pole", PrimitiveShape::Cylinder, {side, 0.8f, 0.3f}, {0.08f, 1.6f, 0.08f},
                         kWood);
        AddPrimitivePart(quest, "Banner", PrimitiveShape::Box, {side, 1.25f, 0.34f}, {0.34f, 0.6f, 0.03f},
                         kBossRed);
        AddPrimitivePart(quest, "Skull", PrimitiveShape::Sphere, {side, 1.7f, 0.3f}, glm::vec3(0.2f), kBone);
    }
}

void BuildBridgeMarker(Node& quest, const glm::vec3& at) {
    AddPrimitivePart(quest, "FlagPole", PrimitiveShape::Cylinder, at + glm::vec3(0, 0.7f, 0),
                     {0.06f, 1.4f, 0.06f}, kWood);
    // The flag spans x from 0.02 to 0.42, so its near edge is inside the pole, whose radius is
    // 0.03.
    AddPrimitivePart(quest, "Flag", PrimitiveShape::Box, at + glm::vec3(0.22f, 1.2f, 0), {0.4f, 0.26f, 0.03f},
                     kGold);
}

void BuildPuzzleFence(Node& quest, float halfSize, std::vector<Node*>& sticks, std::vector<Node*>& ropes,
                      std::vector<Node*>& ropeParticlePoints) {
    // The corners go round the square in order, so that neighbours in the array are neighbours on
    // the ground. The rope loop relies on this, and its last rope runs from corner 3 back to
    // corner 0.
    const glm::vec3 corners[] = {{-halfSize, 0, -halfSize},
                                 {halfSize, 0, -halfSize},
                                 {halfSize, 0, halfSize},
                                 {-halfSize, 0, halfSize}};
    Node* posts = quest.CreateChild("Sticks");
    for (const glm::vec3& corner : corners) {
        Node* stick = posts->CreateChild("Stick");
        stick->SetLocalPosition(corner);
        AddPrimitivePart(*stick, "Post", PrimitiveShape::Cylinder, {0, 0.6f, 0}, {0.14f, 1.2f, 0.14f}, kWood);
        AddPrimitivePart(*stick, "Cap", PrimitiveShape::Cone, {0, 1.3f, 0}, {0.18f, 0.2f, 0.18f}, kWood);
        // The lists are added to and not cleared, so indexes match the corners just when the
        // caller passes empty ones.
        sticks.push_back(stick);
    }
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 a = corners[i], b = corners[(i + 1) % 4];
        const glm::vec3 mid = (a + b) * 0.5f;
        // Two neighbouring corners differ in x or in z but not in both, so this one test tells
        // which way to stretch the strands. The first rope runs along x, the second along z.
        const bool alongX = std::abs(b.x - a.x) > 0.01f;
        Node* rope = quest.CreateChild("Rope");
        rope->SetLocalPosition(mid);
        for (float y : {0.45f, 0.9f})
            AddPrimitivePart(
                *rope, "Strand", PrimitiveShape::Box, {0, y, 0},
                alongX ? glm::vec3(2 * halfSize, 0.05f, 0.05f) : glm::vec3(0.05f, 0.05f, 2 * halfSize),
                kRope);
        ropes.push_back(rope);
        Node* point = quest.CreateChild("RopeParticle");
        point->SetLocalPosition(mid + glm::vec3(0, 0.7f, 0));
        ropeParticlePoints.push_back(point);
    }
}

Primitive* BuildPuzzleButtonBody(Node& button, int dots, Node*& mover) {
    AddPrimitivePart(button, "Rim", PrimitiveShape::Cylinder, {0, 0.04f, 0}, {1.0f, 0.08f, 1.0f}, kDarkStone);
    // The rim stays on the button itself, while the plate and dots hang under the mover and so
    // sink together.
    mover = button.CreateChild("Mover");
    Node* plate = AddPrimitivePart(*mover, "Plate", PrimitiveShape::Cylinder, {0, 0.14f, 0},
                                   {0.8f, 0.12f, 0.8f}, glm::vec4(1.0f));
    for (int i = 0; i < dots; ++i) {
        // Centres the row on the plate with 0.16 between dots: two stand at -0.08 and 0.08, three
        // at -0.16, 0 and 0.16. The plate, 0.8 across, has room for five.
        const float x = (static_cast<float>(i) - static_cast<float>(dots - 1) * 0.5f) * 0.16f;
        AddPrimitivePart(*mover, "Dot", PrimitiveShape::Sphere, {x, 0.22f, 0}, glm::vec3(0.1f), kIron);
    }
    return plate->GetComponent<Primitive>();
}

}  // namespace eh
