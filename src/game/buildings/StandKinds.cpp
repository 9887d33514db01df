// Scene kinds of the stands and the reward piles:
//
// "Stand": a frozen weapon pedestal. Settings: "StandIndex" (its record's key, unique in the world),
// "points" (artifact points, each taking one FireArtifact; 3 by default), "WorldType" (Basic),
// "panel" (where its price bar stands, in front of it), "blade" (the weapon's colour, "#RRGGBB").
// Its weapon is a child object "Weapon" of kind WeaponPickUp (the template stands/stand has it).
// The ice block has one melting stage fewer than points: the last piece opens the stand.
//
// "ADRewardResources": a pile of resources with a sign that pays it once for a rewarded video.
// Settings: "RewardID" (its record's key, unique in the world), "rewardResource" (Wood...),
// "rewardCount", "WorldType" (Basic), "triggerRadius" (where the sign pops up). The sign's tap
// target is named after the pile with "Sign" added (Pile_01Sign).
#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/ui/PointerReceiver.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/ArtifactPoint.h"
#include "game/buildings/FireArtifactObject.h"
#include "game/buildings/Stand.h"
#include "game/buildings/UniqueKeyChecks.h"
#include "game/contracts/StatusBar.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/world/NavObstacle.h"

namespace eh {

namespace {

constexpr glm::vec4 kStone{0.36f, 0.38f, 0.42f, 1}, kStoneLight{0.55f, 0.58f, 0.63f, 1};
constexpr glm::vec4 kIce{0.62f, 0.86f, 1.00f, 0.86f}, kIceLight{0.84f, 0.95f, 1.00f, 0.92f};
constexpr glm::vec4 kMeltWater{0.45f, 0.72f, 0.92f, 0.8f};
// Top of the stone base; the ice, the melt water and the weapon are all placed from this height.
constexpr float kBaseHeight = 0.3f;
constexpr float kIceWidth = 1.2f, kIceHeight = 1.3f;
constexpr float kPointRadius = 1.15f;
// Equals Stand::kPayDistance, and the volume is centred on the price bar that the stand measures
// from, so contact begins at about the distance where paying is allowed.
constexpr float kDropVolumeRadius = 2.0f;

Node* Part(Node& parent, const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
           glm::vec4 colour, float emission = 0.0f) {
    Node* part = AddPrimitivePart(parent, name, shape, at, size, colour);
    // Zero leaves the primitive's own default emission untouched.
    if (emission > 0.0f) part->GetComponent<Primitive>()->emission = emission;
    return part;
}

Node* Blocker(Node& stand, const char* name, glm::vec3 size) {
    Node* body = stand.CreateChild(name);
    body->layer = Layers::Obstacle;
    // Raised by half its height so the box rests on the node's origin: a height of 2 puts the
    // centre at 1.
    Collider::AddBox(*body, size, false)->SetCenter({0, size.y * 0.5f, 0});
    return body;
}

// A block of ice of a given height with a chipped cap; `scale` narrows it as it melts.
Node* IceBlock(Node& parent, const char* name, float height, float width, float yaw) {
    Node* block = parent.CreateChild(name);
    Part(*block, "Ice", PrimitiveShape::Box, {0, kBaseHeight + height * 0.5f, 0}, {width, height, width},
         kIce, 0.15f);
    // Slightly narrower than the block, off centre and tilted; before the tilt it reaches from
    // 0.10 below the block's top to 0.06 above it.
    Node* cap = Part(*block, "Cap", PrimitiveShape::Box, {0.05f, kBaseHeight + height - 0.02f, -0.04f},
                     {width * 0.82f, 0.16f, width * 0.78f}, kIceLight, 0.2f);
    cap->SetLocalEulerAngles({0, yaw, 4});
    return block;
}

// One stage of the melting block: lower and narrower, standing in its melt water, with the pieces
// that break off it.
IceCubeLevel MeltingStage(Node& stand, int stage, int points) {
    // Share of the ice still standing. With 3 points, stage 0 gives 0.67, so a height of 0.95 and
    // a width of about 1.09; stage 1 gives 0.33, so 0.6 and about 0.98. The fixed parts, 0.25 and
    // 0.72, keep the last stage from shrinking to nothing.
    const float left = 1.0f - static_cast<float>(stage + 1) / static_cast<float>(points);
    const float height = 0.25f + (kIceHeight - 0.25f) * left;
    const float width = kIceWidth * (0.72f + 0.28f * left);
    IceCubeLevel level;
    // The stage is left active here; Stand::LoadIceCube hides them all and shows the one that fits
    // the count. The yaw grows by 17 degrees a stage, so neighbouring stages do not look like
    // plain scaled copies.
    level.MainObject = IceBlock(stand, ("IceStage" + std::to_string(stage + 1)).c_str(), height, width,
                                12.0f + 17.0f * static_cast<float>(stage));
    // The puddle widens while the block shrinks: for 3 points it measures about 1.59 across at
    // stage 0 and 1.68 at stage 1.
    Part(*level.MainObject, "MeltWater", PrimitiveShape::Cylinder, {0, kBaseHeight + 0.01f, 0},
         {width + 0.5f + 0.2f * static_cast<float>(stage), 0.02f,
          width + 0.4f + 0.2f * static_cast<float>(stage)},
         kMeltWater, 0.1f);
    // Three chips at 40, 160 and 280 degrees around the block's top edge. They hang from the stand
    // and not from MainObject, so they are switched separately, and the first one marks where
    // LoadIceCube plays its particles.
    for (int i = 0; i < 3; ++i) {
        const float a = glm::radians(40.0f + 120.0f * static_cast<float>(i));
        Node* piece = Part(stand, ("IcePiece" + std::to_string(stage + 1) + "_" + std::to_string(i)).c_str(),
                           PrimitiveShape::Box,
                           {std::sin(a) * width * 0.5f, kBaseHeight + height, std::cos(a) * width * 0.5f},
                           glm::vec3(0.22f), kIceLight);
        piece->SetActive(false);
        level.Pieces.push_back(piece);
    }
    return level;
}

// A great sword standing on its point in the middle of the block, drawn into the model node of the
// stand's weapon pick-up.
void DrawWeapon(Node& model, const glm::vec4& blade) {
    const glm::vec4 gold{0.85f, 0.66f, 0.2f, 1};
    // The parts overlap a little so no gap shows: the blade spans 0.12 to 1.12, the tip ends at
    // 0.13, the guard starts at 1.10 and the grip at 1.17.
    Part(model, "Blade", PrimitiveShape::Box, {0, 0.62f, 0}, {0.16f, 1.0f, 0.05f}, blade, 0.35f);
    Node* tip = Part(model, "Tip", PrimitiveShape::Cone, {0, 0.06f, 0}, {0.16f, 0.14f, 0.05f}, blade, 0.35f);
    // Turned over so that the cone points down into the base.
    tip->SetLocalEulerAngles({180, 0, 0});
    Part(model, "Guard", PrimitiveShape::Box, {0, 1.14f, 0}, {0.52f, 0.08f, 0.1f}, gold, 0.2f);
    Part(model, "Grip", PrimitiveShape::Cylinder, {0, 1.31f, 0}, {0.07f, 0.28f, 0.07f},
         {0.35f, 0.2f, 0.1f, 1});
    Part(model, "Pommel", PrimitiveShape::Sphere, {0, 1.48f, 0}, glm::vec3(0.13f), gold, 0.2f);
}

// Adopts the weapon child, which must already exist with its collider and "Model" node when the
// stand is built. Both are dereferenced after the check, so Fail must not return.
void TakeWeapon(Stand& stand, Node& node, const DataNode& settings) {
    Node* weapon = node.Find("Weapon");
    Collider* volume = weapon ? weapon->GetComponent<Collider>() : nullptr;
    Node* model = weapon ? weapon->Find("Model") : nullptr;
    if (!volume || !model)
        settings.Fail("a stand holds its weapon in a child object \"Weapon\" of kind WeaponPickUp");
    // Lifts the weapon from the stand's origin onto the top of the base.
    weapon->SetLocalPosition({0, kBaseHeight, 0});
    DrawWeapon(*model, settings.Find("blade") ? settings["blade"].Color() : glm::vec4(0.8f, 0.86f, 0.92f, 1));
    stand.weaponPickUp = weapon;
    stand.weaponTrigger = volume;
}

// A fire artifact: a glowing ember with a flame above it, turning on its column.
Node* BuildArtifact(Node& column, float height) {
    // Built as a child of the column, 0.3 above its height, so it rises and sinks with it. The
    // visible parts sit in a separate body node, which is what FireArtifactObject is given to
    // turn.
    Node* artifact = column.CreateChild("Artifact");
    artifact->SetLocalPosition({0, height + 0.3f, 0});
    auto* turning = artifact->AddComponent<FireArtifactObject>();
    turning->bodyContainer = artifact->CreateChild("Body");
    turning->rotateSpeed = 60.0f;
    Part(*turning->bodyContainer, "Ember", PrimitiveShape::Sphere, {0, 0, 0}, glm::vec3(0.3f),
         {1.0f, 0.38f, 0.08f, 1}, 0.9f);
    Part(*turning->bodyContainer, "Flame", PrimitiveShape::Cone, {0, 0.24f, 0}, {0.22f, 0.34f, 0.22f},
         {1.0f, 0.8f, 0.2f, 1}, 1.0f);
    Node* shard = Part(*turning->bodyContainer, "Shard", PrimitiveShape::Box, {0.12f, 0.05f, 0},
                       glm::vec3(0.12f), {1.0f, 0.55f, 0.15f, 1}, 0.9f);
    shard->SetLocalEulerAngles({35, 45, 0});
    // Hidden at first, since a stand holds no piece until one lands or is loaded from the record.
    artifact->SetActive(false);
    return artifact;
}

ArtifactPoint* BuildArtifactPoint(Node& stand, int index, int points) {
    // Spreads the points evenly, measured from +Z: 3 points stand at 45, 165 and 285 degrees. The
    // 45 degree offset keeps the first one off the straight line to the default panel at +Z.
    const float angle = glm::radians(45.0f + 360.0f * static_cast<float>(index) / static_cast<float>(points));
    Node* node = stand.CreateChild("ArtifactPoint" + std::to_string(index + 1));
    node->SetLocalPosition({std::sin(angle) * kPointRadius, 0, std::cos(angle) * kPointRadius});
    auto* point = node->AddComponent<ArtifactPoint>();
    point->ColumnTransform = node->CreateChild("Column");
    // Starts sunk; shaft, head, glow and artifact are all children of this node, so moving it
    // alone moves the whole column.
    point->ColumnTransform->SetLocalPosition({0, ArtifactPoint::kSunkYPos, 0});
    constexpr float height = 1.1f;
    Part(*point->ColumnTransform, "Shaft", PrimitiveShape::Cylinder, {0, height * 0.5f, 0},
         {0.34f, height, 0.34f}, kStoneLight);
    Part(*point->ColumnTransform, "Head", PrimitiveShape::Box, {0, height + 0.04f, 0}, {0.44f, 0.08f, 0.44f},
         kStone);
    Node* glow = Part(*point->ColumnTransform, "Glow", PrimitiveShape::Torus, {0, height + 0.1f, 0},
                      {0.56f, 0.1f, 0.56f}, glm::vec4(0.0f), 1.0f);
    point->columnRenderer = glow->GetComponent<Primitive>();
    point->columnRenderer->castShadow = false;
    // LaunchPiece uses this node as the target of the flight.
    point->Artifact = BuildArtifact(*point->ColumnTransform, height);
    return point;
}

StatusBar* BuildPriceBar(Node& stand, const glm::vec3& at, const SharedAssets& assets, Stand& owner) {
    Node* barNode = stand.CreateChild("StatusBar");
    barNode->SetLocalPosition(at);
    auto* bar = AddWired<StatusBar>(*barNode, assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    // A child of the stand and not of the bar, so Stand::ShowGround can hide it while the bar
    // stays. Raising it by half its 0.02 thickness sets its underside level with the bar's
    // position.
    owner.statusBarGround = Part(stand, "StatusBarGround", PrimitiveShape::Cylinder,
                                 at + glm::vec3(0, 0.01f, 0), {1.7f, 0.02f, 1.7f}, {0.2f, 0.24f, 0.3f, 1});
    owner.statusBarGround->GetComponent<Primitive>()->castShadow = false;
    return bar;
}

void BuildStand(Node& node, const DataNode& settings, SceneBuilder& builder) {
    // Rejects misspelt settings, which would otherwise silently fall back to their defaults.
    settings.OnlyKeys({"StandIndex", "points", "WorldType", "panel", "blade"});
    const SharedAssets& a = builder.assets;
    auto* stand = AddWired<Stand>(node, a);
    stand->StandIndex = settings["StandIndex"].NonNegativeInt();
    stand->worldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    const int points = settings.PositiveInt("points", 3);
    stand->Resources.IsLastUpgrade = true;  // a full stand shows no price
    // The price must equal the number of points built below: UpdateArtifacts opens the stand only
    // when the collected count matches PointCount.
    stand->Resources.inventoryItems.emplace_back(ResourceType::FireArtifact, points);

    Part(node, "Base", PrimitiveShape::Cylinder, {0, kBaseHeight * 0.5f, 0}, {2.0f, kBaseHeight, 2.0f},
         kStone);
    Part(node, "Rim", PrimitiveShape::Cylinder, {0, kBaseHeight + 0.02f, 0}, {1.75f, 0.05f, 1.75f},
         kStoneLight);
    // Two bodies for one pedestal, 2.0 high while closed and 0.4 once open; Stand::UpdateArtifacts
    // keeps just one of them active. The navigation obstacle below keeps its size in both states.
    stand->colliderClosed = Blocker(node, "ClosedBody", {1.4f, 2.0f, 1.4f});
    stand->colliderOpened = Blocker(node, "OpenBody", {1.4f, 0.4f, 1.4f});
    node.AddComponent<NavObstacle>()->size = {2.2f, 2.0f, 2.2f};

    TakeWeapon(*stand, node, settings);

    stand->iceCubeFirstLevel = IceBlock(node, "IceCube", kIceHeight, kIceWidth, 8.0f);
    // One stage fewer than points: 3 points give 2 stages, and a single point gives none, so its
    // only piece clears the ice outright.
    for (int stage = 0; stage + 1 < points; ++stage)
        stand->iceCubeLevels.push_back(MeltingStage(node, stage, points));
    for (int i = 0; i < points; ++i)
        stand->artifactPoints.push_back(BuildArtifactPoint(node, i, points));

    const glm::vec3 panel = settings.Vec3("panel", {0.0f, 0.0f, 2.6f});
    stand->statusBar = BuildPriceBar(node, panel, a, *stand);
    Node* volume = node.CreateChild("DropTrigger");
    // Shares the bar's position, so the hero sets off the drop where the price is shown.
    volume->SetLocalPosition(panel);
    volume->layer = Layers::Drop;
    stand->dropTrigger = Collider::AddSphere(*volume, kDropVolumeRadius, true);

    SceneBuilder* world = &builder;
    // Put off until the whole scene is built, because an object created later may carry the same
    // index.
    builder.AfterBuild([stand, world] { CheckUniqueStandIndex(*stand, *world); });
}

// ---------------------------------------------------------------- reward piles

glm::vec4 PileColour(ResourceType type) {
    switch (type) {
        case ResourceType::Wood:
            return {0.55f, 0.36f, 0.2f, 1};
        case ResourceType::Rock:
            return {0.55f, 0.56f, 0.58f, 1};
        case ResourceType::Ore:
            return {0.42f, 0.32f, 0.3f, 1};
        default:
            return {0.7f, 0.55f, 0.3f, 1};
    }
}

void BuildLogPile(Node& body, const glm::vec4& bark) {
    const glm::vec4 cut{0.86f, 0.7f, 0.45f, 1};
    // A 3-2-1 pyramid: each upper log lies over the gap between two lower ones, hence 0.18, half
    // of the 0.36 spacing.
    const float rows[][3] = {{-0.36f, 0.15f, 0}, {0, 0.15f, 0},     {0.36f, 0.15f, 0},
                             {-0.18f, 0.44f, 0}, {0.18f, 0.44f, 0}, {0, 0.72f, 0}};
    int i = 0;
    for (const auto& r : rows) {
        Node* log = Part(body, ("Log" + std::to_string(++i)).c_str(), PrimitiveShape::Cylinder,
                         {r[0], r[1], r[2]}, {0.32f, 1.3f, 0.32f}, bark);
        // Laid on its side, which turns the cylinder's height into the log's length along z.
        log->SetLocalEulerAngles({90, 0, 0});
        // Placed in the log's own space: half the 1.3 length is 0.65, so the disc sticks out 0.015
        // beyond the end and stays visible.
        Node* end = Part(*log, "Cut", PrimitiveShape::Cylinder, {0, 0.655f, 0}, {0.26f, 0.02f, 0.26f}, cut);
        (void)end;
    }
}

void BuildRockPile(Node& body, const glm::vec4& stone, const glm::vec4& vein) {
    // Each row is x, y, z and size.
    const float rocks[][4] = {{-0.35f, 0.2f, 0.1f, 0.55f},
                              {0.3f, 0.2f, -0.1f, 0.6f},
                              {0, 0.22f, 0.35f, 0.5f},
                              {0.05f, 0.5f, 0.05f, 0.5f},
                              {-0.1f, 0.2f, -0.4f, 0.45f}};
    int i = 0;
    for (const auto& r : rocks) {
        Node* rock = Part(body, ("Rock" + std::to_string(++i)).c_str(), PrimitiveShape::Rock,
                          {r[0], r[1], r[2]}, glm::vec3(r[3]), stone);
        // Seeds run 3, 6, 9, 12, 15: different from rock to rock, the same in every pile.
        rock->GetComponent<Primitive>()->seed = static_cast<std::uint32_t>(i * 3);
        // Passing the stone's own colour as the vein means no veins; otherwise rocks 1, 3 and 5
        // get one.
        if (vein != stone && i % 2 == 1)
            Part(*rock, "Vein", PrimitiveShape::Box, {0.1f, 0.15f, 0.1f}, glm::vec3(0.18f), vein, 0.3f);
    }
}

void BuildCratePile(Node& body, const glm::vec4& wood) {
    Part(body, "Crate1", PrimitiveShape::Box, {-0.3f, 0.25f, 0}, glm::vec3(0.5f), wood);
    Part(body, "Crate2", PrimitiveShape::Box, {0.3f, 0.25f, 0.1f}, glm::vec3(0.5f), wood);
    // Its underside is at 0.475, slightly sunk into the lower crates, whose tops are at 0.5.
    Part(body, "Crate3", PrimitiveShape::Box, {0, 0.7f, 0.05f}, glm::vec3(0.45f), wood);
}

void BuildPileBody(Node& body, ResourceType type) {
    const glm::vec4 colour = PileColour(type);
    switch (type) {
        case ResourceType::Wood:
            BuildLogPile(body, colour);
            break;
        case ResourceType::Rock:
            // Plain rock gives its own colour twice to get no veins; ore below shares the shape
            // and adds them.
            BuildRockPile(body, colour, colour);
            break;
        case ResourceType::Ore:
            BuildRockPile(body, colour, {0.95f, 0.55f, 0.2f, 1});
            break;
        default:
            BuildCratePile(body, colour);
            break;
    }
}

// A little board on a post; its face (what the pile gives, a play mark) is drawn on it. Whichever way
// the pile lies, the board stands on the camera's side of it, facing the camera, so that a hero
// coming from the camp never hides it.
Node* BuildSign(Node& pile, ADRewardResources& owner) {
    Node* sign = pile.CreateChild("Sign");
    // World position and rotation, not local ones, so the pile's own turn does not carry the sign
    // round with it. The pile must already be in its place when this runs.
    sign->SetPosition(pile.Position() + glm::vec3(0.8f, 0, 0.6f));
    sign->SetRotation(glm::quat(1, 0, 0, 0));
    Part(*sign, "Post", PrimitiveShape::Cylinder, {0, 0.6f, 0}, {0.1f, 1.2f, 0.1f}, {0.45f, 0.3f, 0.16f, 1});
    Node* board = Part(*sign, "Board", PrimitiveShape::Box, {0, 1.5f, 0}, {1.3f, 0.78f, 0.07f},
                       {0.95f, 0.9f, 0.78f, 1});
    // Renamed from the shared "Board" so that each pile's tap target can be told apart by name.
    board->name = pile.name + "Sign";
    owner.eventTrigger = board;
    board->AddComponent<PointerReceiver>();
    return sign;
}

void BuildRewardPile(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"RewardID", "rewardResource", "rewardCount", "WorldType", "triggerRadius"});
    const SharedAssets& a = builder.assets;
    auto* pile = AddWired<ADRewardResources>(node, a);
    pile->RewardID = settings["RewardID"].NonNegativeInt();
    pile->rewardResource = settings["rewardResource"].Enum<ResourceType>();
    pile->rewardCount = settings["rewardCount"].PositiveInt();
    pile->WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    pile->bodyContainer = node.CreateChild("Body");
    BuildPileBody(*pile->bodyContainer, pile->rewardResource);
    pile->uiContainer = BuildSign(node, *pile);
    // Hangs from the body container, so hiding the pile's body also removes what blocks the way;
    // the sign is a separate container.
    Blocker(*pile->bodyContainer, "Blocker", {1.2f, 0.6f, 1.0f});
    node.AddComponent<NavObstacle>()->size = {1.4f, 0.8f, 1.2f};
    pile->statusBarTrigger = StatusBarTrigger::Create(*node.CreateChild("Trigger"),
                                                      settings.PositiveFloat("triggerRadius", 1.5f), a);

    SceneBuilder* world = &builder;
    builder.AfterBuild([pile, world] { CheckUniqueRewardID(*pile, *world); });
}

}  // namespace

// The builders are local to this translation unit, so scenes can use these two kinds only after
// this has run.
void RegisterStandKinds() {
    SceneBuilder::RegisterKind("Stand", BuildStand);
    SceneBuilder::RegisterKind("ADRewardResources", BuildRewardPile);
}

}  // namespace eh
