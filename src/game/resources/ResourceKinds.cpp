// Scene kinds of the resources: "TreeMine", "RockMine", "Mine", "PickUpResource", "ResourcePool",
// "ResourceStorage".
//
// Mine settings: "resource" (ResourceType), "fullHealth", "pieces" (visible pieces, trees and rocks),
// "zone" (index of the zone the mine belongs to), "MultiplayResource", "DestructReward", "radius"
// (of the volume the hero meets), "restoreDelay" ([min, max] seconds, overrides the table).
//
// PickUpResource settings: "resource", "needMetrics", "radius", "RewardID" (key of the record that
// keeps it taken, unique within its world).
//
// ResourceStorage settings: "rows" (along z), "columns" (along x), "lines" (layers along y),
// "startPos", "stepOffset", "useTriggers", "slotTemplate" (template of one slot), "slotColour".
#include <cmath>
#include <string>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/SharedAssets.h"
#include "game/core/Tags.h"
#include "game/resources/Mine.h"
#include "game/resources/PickUpResource.h"
#include "game/resources/PiecesMine.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourceStorage.h"

namespace eh {

namespace {

// What a resource type looks and sounds like: shape and colour of its pieces, and the sound and
// particles of a hit.
struct Look {
    PrimitiveShape piece;
    glm::vec4 colour;
    SoundType sound;
    ParticleType particle;
};

// Types without a case of their own, Key among them, fall to the grey rock look, so a new resource
// type builds without a change here.
Look LookOf(ResourceType type) {
    switch (type) {
        case ResourceType::Wood:
            return {PrimitiveShape::Cone,
                    {0.25f, 0.55f, 0.25f, 1},
                    SoundType::AxeWood,
                    ParticleType::TreeDamaged};
        case ResourceType::Mushroom:
            return {PrimitiveShape::Sphere,
                    {0.8f, 0.25f, 0.2f, 1},
                    SoundType::AxeMushrooms,
                    ParticleType::TreeDamaged};
        case ResourceType::Ore:
            return {
                PrimitiveShape::Rock, {0.6f, 0.45f, 0.3f, 1}, SoundType::PickOre, ParticleType::OreDamaged};
        case ResourceType::Trash:
            return {PrimitiveShape::Box,
                    {0.45f, 0.42f, 0.35f, 1},
                    SoundType::PickTrash,
                    ParticleType::StoneDamaged};
        case ResourceType::Crystal:
            return {PrimitiveShape::Cone,
                    {0.45f, 0.8f, 0.95f, 1},
                    SoundType::PickCrystal,
                    ParticleType::StoneDamaged};
        case ResourceType::Cocoon:
            return {PrimitiveShape::Sphere,
                    {0.9f, 0.9f, 0.85f, 1},
                    SoundType::PickCocoon,
                    ParticleType::SpiderDamaged};
        default:
            return {PrimitiveShape::Rock,
                    {0.55f, 0.55f, 0.58f, 1},
                    SoundType::PickRock,
                    ParticleType::StoneDamaged};
    }
}

// Shared by the three mine builders. The sound and particles come from the resource type, so
// mine.ResourceType has to be read before LookOf; health starts equal to fullHealth, 3 unless the
// scene sets it.
void ReadMineSettings(Mine& mine, const DataNode& s, const SharedAssets& a) {
    WireAssets(mine, a);
    mine.ResourceType = s["resource"].Enum<ResourceType>();
    mine.fullHealth = mine.health = s.PositiveInt("fullHealth", 3);
    mine.zoneIndex = s.NonNegativeInt("zone", -1);  // the location checks that the zone exists
    mine.MultiplayResource = s.PositiveFloat("MultiplayResource", 1.0f);
    mine.DestructReward = s.NonNegativeInt("DestructReward", 0);
    const Look look = LookOf(mine.ResourceType);
    mine.hitSound = look.sound;
    mine.particleTypeDamaged = look.particle;
}

// Marks the node itself as a mine by tag and layer and gives it the sphere the hero meets; the
// solid capsule sits on a child with its own layer, see SolidPart.
Collider* MineVolume(Node& node, const DataNode& s) {
    node.tag = Tags::Mine();
    node.layer = Layers::Mine;
    return Collider::AddSphere(node, s.PositiveFloat("radius", 0.7f), true);
}

Node* Body(Node& node) {
    Node* body = node.GetScene().CreateNode("Body", &node);
    return body;
}

Node* Piece(Node& body, PrimitiveShape shape, glm::vec3 at, glm::vec3 size, glm::vec4 colour,
            std::uint32_t seed) {
    Node* n = body.GetScene().CreateNode("Piece", &body);
    n->SetLocalPosition(at);
    auto* p = n->AddComponent<Primitive>(shape, size, colour);
    p->seed = seed;
    return n;
}

// The capsule's centre is raised by half its height so that it reaches up from the node's origin
// instead of being centred on it: a height of 2 puts the centre at 1.
Node* SolidPart(Node& node, float radius, float height) {
    Node* solid = node.GetScene().CreateNode("Solid", &node);
    solid->layer = Layers::MineBody;
    Collider::AddCapsule(*solid, radius, height, false)->SetCenter({0, height * 0.5f, 0});
    return solid;
}

// The ring on the ground that marks the mine the tutorial arrow points at, a circle of short glowing
// dashes wide enough to be seen round the trunk; hidden until then.
void AddCircleTarget(Mine& mine) {
    constexpr int kDashes = 16;
    constexpr float kRadius = 0.9f;
    Node* ring = mine.GetNode().CreateChild("CircleTarget");
    ring->SetLocalPosition({0.0f, 0.05f, 0.0f});
    for (int i = 0; i < kDashes; ++i) {
        // Steps of 360 / 16 = 22.5 degrees. Sine goes to x and cosine to z, so dash 4, at 90
        // degrees, lies at (0.9, 0, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / kDashes;
        Node* dash = ring->CreateChild("Dash");
        dash->SetLocalPosition({kRadius * std::sin(angle), 0.0f, kRadius * std::cos(angle)});
        // The dash is long in x, and turning it about y by the same angle lays that side along the
        // tangent: dash 0 points along x, dash 4 along z.
        dash->SetLocalEulerAngles({0.0f, glm::degrees(angle), 0.0f});  // along the circle
        auto* shape = dash->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.26f, 0.05f, 0.1f),
                                                    glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
        shape->castShadow = false;
        shape->emissive = glm::vec3(1.0f, 0.8f, 0.2f);
        shape->emission = 0.8f;
    }
    ring->SetActive(false);
    mine.circleTarget = ring;
}

// Without the key restoreDelay stays empty and PiecesMine takes the delay from the configuration.
// Equal ends pass the check.
void ReadRestoreDelay(PiecesMine& mine, const DataNode& s) {
    if (auto delay = s.Find("restoreDelay")) {
        const glm::vec2 range = delay->Vec2();
        // Each failure is raised on the element at fault. A bare 0 is also a null pointer
        // constant, which a string-keyed operator[] could match, hence the explicit size_t.
        if (range.x < 0.0f) (*delay)[std::size_t{0}].Fail("a delay cannot be negative");
        if (range.y < range.x) (*delay)[1].Fail("the longest delay is below the shortest");
        // The range is copied into the lambda, which outlives this call; a new delay is drawn at
        // each destruction, so [5, 10] can give a different wait every time.
        mine.restoreDelay = [range] { return Random::Range(range.x, range.y); };
    }
}

// Crown pieces are pushed from the bottom up, and PiecesMine hides the low indices first, so a
// tree loses its lowest crown piece first. The trunk is left out of treeElements and is not hidden
// with them.
void BuildTree(Node& node, const DataNode& s, SceneBuilder& builder) {
    // A new setting has to be added to this list as well as read below.
    s.OnlyKeys({"resource", "fullHealth", "pieces", "zone", "MultiplayResource", "DestructReward", "radius",
                "restoreDelay"});
    auto* mine = node.AddComponent<TreeMine>();
    ReadMineSettings(*mine, s, builder.assets);
    mine->mineCollider = MineVolume(node, s);
    Node* body = Body(node);
    mine->bodyContainer = body;
    AddCircleTarget(*mine);
    const Look look = LookOf(mine->ResourceType);
    const bool mushroom = mine->ResourceType == ResourceType::Mushroom;
    Piece(*body, PrimitiveShape::Cylinder, {0, 0.5f, 0}, {0.25f, 1.0f, 0.25f},
          mushroom ? glm::vec4(0.95f, 0.9f, 0.8f, 1) : glm::vec4(0.5f, 0.33f, 0.2f, 1), 0);
    const int pieces = s.PositiveInt("pieces", 3);
    for (int i = 0; i < pieces; ++i) {
        // Each crown piece is narrower than the one below by 22 percent of the base width and sits
        // 0.45 higher: three pieces have widths 1.3, 1.014 and 0.728 at heights 1.0, 1.45 and 1.9.
        const float k = 1.0f - 0.22f * static_cast<float>(i);
        mine->treeElements.push_back(Piece(*body, look.piece, {0, 1.0f + 0.45f * i, 0},
                                           {1.3f * k, 0.8f, 1.3f * k}, look.colour,
                                           static_cast<std::uint32_t>(i)));
    }
    Node* solid = SolidPart(node, 0.25f, 2.0f);
    mine->solidCollider = solid->GetComponent<Collider>();
    ReadRestoreDelay(*mine, s);
}

// The large middle stone has index 0 and so is the first to be hidden; the smaller ones stand
// round it.
void BuildRock(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"resource", "fullHealth", "pieces", "zone", "MultiplayResource", "DestructReward", "radius",
                "restoreDelay"});
    auto* mine = node.AddComponent<RockMine>();
    ReadMineSettings(*mine, s, builder.assets);
    mine->mineCollider = MineVolume(node, s);
    Node* body = Body(node);
    mine->bodyContainer = body;
    AddCircleTarget(*mine);
    const Look look = LookOf(mine->ResourceType);
    const int pieces = s.PositiveInt("pieces", 4);
    for (int i = 0; i < pieces; ++i) {
        // With 4 pieces the steps are 90 degrees, so stones 1 to 3 stand at 90, 180 and 270; the
        // place at 0 degrees stays empty because piece 0 goes to the middle.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(1, pieces));
        const glm::vec3 at = i == 0 ? glm::vec3(0, 0.35f, 0)
                                    : glm::vec3(0.35f * std::cos(angle), 0.2f, 0.35f * std::sin(angle));
        const float size = i == 0 ? 0.8f : 0.45f;
        mine->treeElements.push_back(
            Piece(*body, look.piece, at, glm::vec3(size), look.colour, static_cast<std::uint32_t>(i + 3)));
    }
    Node* solid = SolidPart(node, 0.35f, 0.8f);
    mine->solidCollider = solid->GetComponent<Collider>();
    ReadRestoreDelay(*mine, s);
}

// Built as a plain Mine with one body piece, so it takes neither pieces nor restoreDelay and gets
// no solid capsule.
void BuildPlainMine(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"resource", "fullHealth", "zone", "MultiplayResource", "DestructReward", "radius"});
    auto* mine = node.AddComponent<Mine>();
    ReadMineSettings(*mine, s, builder.assets);
    mine->mineCollider = MineVolume(node, s);
    Node* body = Body(node);
    mine->bodyContainer = body;
    AddCircleTarget(*mine);
    const Look look = LookOf(mine->ResourceType);
    Piece(*body, look.piece, {0, 0.4f, 0}, glm::vec3(0.8f), look.colour, 7);
}

// needMetrics defaults to true for pick-ups built from a scene, although the field itself starts
// false. Without a RewardID the value is -1 and no record is kept.
void BuildPickUpResource(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"resource", "needMetrics", "radius", "RewardID"});
    node.tag = Tags::PickUp();
    node.layer = Layers::PickUp;
    auto* pickUp = AddWired<PickUpResource>(node, builder.assets);
    pickUp->ResourceType = s["resource"].Enum<ResourceType>();
    pickUp->needMetrics = s.Bool("needMetrics", true);
    pickUp->RewardID = s.Int("RewardID", -1);
    pickUp->Trigger = Collider::AddSphere(node, s.PositiveFloat("radius", 0.5f), true);
    Node* body = Body(node);
    pickUp->BodyTransform = body;
    const Look look = LookOf(pickUp->ResourceType);
    Piece(*body, look.piece, {0, 0.2f, 0}, glm::vec3(0.35f), look.colour, 1);
}

void BuildResourcePool(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"moversPerResource"});
    auto* pool = AddWired<ResourcePoolController>(node, builder.assets);
    // Has to be set before the pool's Awake, which makes this many movers for each catalogue
    // resource.
    pool->moversPerResource = s.PositiveInt("moversPerResource", 20);
}

// The layout has to be in place before Awake, because the slots are generated once and later
// changes to the counts or offsets do not move them. A missing stepOffset or slotColour keeps the
// component's own default.
void BuildResourceStorage(Node& node, const DataNode& s, SceneBuilder&) {
    s.OnlyKeys(
        {"rows", "columns", "lines", "startPos", "stepOffset", "useTriggers", "slotTemplate", "slotColour"});
    auto* stack = node.AddComponent<ResourceStorage>();
    stack->rowCount = s.PositiveInt("rows", 1);
    stack->columCount = s.PositiveInt("columns", 1);
    stack->lineCount = s.PositiveInt("lines", 1);
    stack->startPos = s.Vec3("startPos", glm::vec3(0.0f));
    stack->stepOffset = s.Vec3("stepOffset", stack->stepOffset);
    stack->useTriggers = s.Bool("useTriggers", true);
    stack->slotTemplate = s.String("slotTemplate", "");
    if (auto colour = s.Find("slotColour")) stack->slotColour = colour->Color();
}

}  // namespace

// Has to run before a scene that uses one of these kinds is built.
void RegisterResourceKinds() {
    SceneBuilder::RegisterKind("TreeMine", BuildTree);
    SceneBuilder::RegisterKind("RockMine", BuildRock);
    SceneBuilder::RegisterKind("Mine", BuildPlainMine);
    SceneBuilder::RegisterKind("PickUpResource", BuildPickUpResource);
    SceneBuilder::RegisterKind("ResourcePool", BuildResourcePool);
    SceneBuilder::RegisterKind("ResourceStorage", BuildResourceStorage);
}

}  // namespace eh
