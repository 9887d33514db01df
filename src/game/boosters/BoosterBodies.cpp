/*
 * Builds the booster emblems out of coloured primitives and settles the colour they are painted
 * with. BoosterColourIn picks it, from the catalogue or from the fixed table, and a caller hands
 * it to BuildBoosterEmblem, which passes it on to the builder of the kind. Each builder hangs its
 * parts under the given parent and sends every one through Glowing. Nothing is kept between calls,
 * so building twice under one parent adds a second set of parts.
 */
#include "game/boosters/BoosterBodies.h"

#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/config/BoosterStorage.h"

namespace eh {

namespace {

// Fixed tints for the parts that keep their look whatever colour the kind is given.
const glm::vec4 kWhite{1.0f, 0.97f, 0.9f, 1.0f};
const glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1.0f};
const glm::vec4 kSteel{0.82f, 0.85f, 0.9f, 1.0f};

// Makes a part shine by itself and cast no shadow. The part must already carry a Primitive, since
// its fields are written directly.
Primitive* Glowing(Node* part, float emission) {
    auto* p = part->GetComponent<Primitive>();
    p->emission = emission;
    p->castShadow = false;
    return p;
}

void BuildHealth(Node& parent, const glm::vec4& colour) {
    // Two lobes and a point: a heart, with a white cross on its face.
    Glowing(AddPrimitivePart(parent, "LobeLeft", PrimitiveShape::Sphere, {-0.17f, 0.12f, 0}, glm::vec3(0.42f),
                             colour),
            0.5f);
    Glowing(AddPrimitivePart(parent, "LobeRight", PrimitiveShape::Sphere, {0.17f, 0.12f, 0}, glm::vec3(0.42f),
                             colour),
            0.5f);
    Node* point = AddPrimitivePart(parent, "Point", PrimitiveShape::Cone, {0, -0.16f, 0},
                                   {0.62f, 0.42f, 0.36f}, colour);
    // Turned half a circle so that the cone's tip points down and closes the heart.
    point->SetLocalEulerAngles({180, 0, 0});
    Glowing(point, 0.5f);
    Glowing(AddPrimitivePart(parent, "CrossUp", PrimitiveShape::Box, {0, 0.06f, 0.2f}, {0.08f, 0.26f, 0.04f},
                             kWhite),
            0.8f);
    Glowing(AddPrimitivePart(parent, "CrossSide", PrimitiveShape::Box, {0, 0.06f, 0.2f},
                             {0.26f, 0.08f, 0.04f}, kWhite),
            0.8f);
}

void BuildDamage(Node& parent, const glm::vec4& colour) {
    // A spear head over a short shaft, tilted like a thrown spear.
    Node* spear = parent.CreateChild("Spear");
    // The tilt sits on the spear node, so shaft, guard and head lean together, their tops towards
    // +x.
    spear->SetLocalEulerAngles({0, 0, -30});
    Glowing(AddPrimitivePart(*spear, "Shaft", PrimitiveShape::Cylinder, {0, -0.15f, 0}, {0.07f, 0.6f, 0.07f},
                             kWood),
            0.2f);
    Glowing(
        AddPrimitivePart(*spear, "Head", PrimitiveShape::Cone, {0, 0.3f, 0}, {0.26f, 0.36f, 0.26f}, colour),
        0.6f);
    Glowing(
        AddPrimitivePart(*spear, "Guard", PrimitiveShape::Box, {0, 0.1f, 0}, {0.3f, 0.06f, 0.08f}, kSteel),
        0.3f);
}

void BuildMining(Node& parent, const glm::vec4& colour) {
    // A gem under a pickaxe.
    Node* gem =
        AddPrimitivePart(parent, "Gem", PrimitiveShape::Sphere, {0, -0.12f, 0}, {0.34f, 0.4f, 0.34f}, colour);
    Glowing(gem, 0.7f);
    Node* pick = parent.CreateChild("Pick");
    pick->SetLocalPosition({0, 0.12f, 0});
    pick->SetLocalEulerAngles({0, 0, 35});
    Glowing(
        AddPrimitivePart(*pick, "Handle", PrimitiveShape::Cylinder, {0, 0, 0}, {0.07f, 0.62f, 0.07f}, kWood),
        0.2f);
    // A head across the top of the handle, pointed at both ends.
    Node* head =
        AddPrimitivePart(*pick, "Head", PrimitiveShape::Box, {0, 0.3f, 0}, {0.34f, 0.1f, 0.1f}, kSteel);
    for (float side : {-1.0f, 1.0f}) {
        Node* tip = AddPrimitivePart(*head, "Tip", PrimitiveShape::Cone, {side * 0.26f, 0, 0},
                                     {0.1f, 0.2f, 0.1f}, kSteel);
        // Turns each cone outwards: side 1 gives -90 degrees and a tip along +x, side -1 gives 90
        // degrees and a tip along -x.
        tip->SetLocalEulerAngles({0, 0, -side * 90.0f});
        Glowing(tip, 0.3f);
    }
    Glowing(head, 0.3f);
}

}  // namespace

glm::vec4 BoosterColour(BoosterType type) {
    switch (type) {
        case BoosterType::Health:
            return {0.91f, 0.27f, 0.23f, 1.0f};
        case BoosterType::Damage:
            return {1.0f, 0.6f, 0.18f, 1.0f};
        case BoosterType::Mining:
            return {0.25f, 0.83f, 0.94f, 1.0f};
        // None has no colour of its own and ends at the white below.
        case BoosterType::None:
            break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Works without a store too: a null store and a kind with no rarity setting both end in the fixed
// colour.
glm::vec4 BoosterColourIn(const BoosterStorage* store, BoosterType type) {
    const RaritySetting* rarity = store ? store->GetRaritySetting(type) : nullptr;
    return rarity ? rarity->frameColor : BoosterColour(type);
}

void BuildBoosterEmblem(Node& parent, BoosterType type, const glm::vec4& colour) {
    switch (type) {
        case BoosterType::Health:
            BuildHealth(parent, colour);
            break;
        case BoosterType::Damage:
            BuildDamage(parent, colour);
            break;
        // None shares the gem and pickaxe, so a booster without a kind still gets a body.
        case BoosterType::Mining:
        case BoosterType::None:
            BuildMining(parent, colour);
            break;
    }
}

}  // namespace eh
