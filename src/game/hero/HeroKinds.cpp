// Scene kinds of the hero: "Player" (the hero with its volumes, tools and models) and "Joystick".
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IHealthBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/SharedAssets.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/HeroPresence.h"
#include "game/hero/JoystickInput.h"
#include "game/hero/PlayerAttacker.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerEnemiesDetector.h"
#include "game/hero/PlayerStats.h"
#include "game/hero/PlayerTrigger.h"
#include "game/hero/SpearTemplate.h"
#include "game/resources/MineDetector.h"
#include "game/resources/ResourcePoolController.h"

namespace eh {

namespace {

// Builds one coloured shape as a child. The offset is local, so the part follows its parent, and
// the node is returned for callers that switch it on and off.
Node* Part(Node& parent, const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec3 size,
           glm::vec4 colour) {
    Node* n = parent.GetScene().CreateNode(name, &parent);
    n->SetLocalPosition(at);
    n->AddComponent<Primitive>(shape, size, colour);
    return n;
}

const glm::vec4 kSkin{0.93f, 0.76f, 0.6f, 1}, kWood{0.55f, 0.36f, 0.2f, 1}, kIron{0.7f, 0.72f, 0.75f, 1};
const glm::vec4 kGold{0.98f, 0.8f, 0.3f, 1};

// One model per level of the armory and of the equipment building (levels 0 to 6).
constexpr int kEquipmentLevels = 7;

// Dull iron at level 0, gold at the top level.
glm::vec4 MetalOfLevel(int level) {
    // Level 0 gives 0, level 3 gives 0.5 and level 6 gives 1. The casts matter, since whole-number
    // division would give 0 for every level below the top.
    const float t = static_cast<float>(level) / static_cast<float>(kEquipmentLevels - 1);
    return glm::vec4(glm::mix(glm::vec3(kIron) * 0.6f, glm::vec3(kGold), t), 1.0f);
}

// Tool models carry one variant per level: the head grows and turns from iron to gold.
HeroToolSet MakeTool(Node& hand, const char* name, HeroToolType type, std::vector<ResourceType> mines,
                     float hitAt, PrimitiveShape headShape, glm::vec3 headSize) {
    // The set gathers the tool's node, its level heads and its trail, with hitAt kept as
    // ProcentStartMine. PlayerAttacker copies that share into StartShootDelay, so it shapes the
    // hero's attack rhythm too.
    HeroToolSet set;
    set.HeroToolType = type;
    set.ResourceTypes = std::move(mines);
    set.ProcentStartMine = hitAt;
    set.Tool = hand.GetScene().CreateNode(name, &hand);
    Part(*set.Tool, "Handle", PrimitiveShape::Cylinder, {0, 0.35f, 0}, {0.06f, 0.7f, 0.06f}, kWood);
    for (int level = 0; level < kEquipmentLevels; ++level) {
        // Heads run from 1.0 times the given size at level 0 to 1.6 times at level 6; the axe's
        // depth of 0.25 ends at 0.4.
        const float grow = 1.0f + 0.1f * static_cast<float>(level);
        Node* head =
            Part(*set.Tool, "Level", headShape, {0, 0.7f, 0.06f}, headSize * grow, MetalOfLevel(level));
        // The heads share one spot, so just the level 0 head starts active. The position in
        // LevelTools equals the level.
        head->SetActive(level == 0);
        set.LevelTools.push_back(head);
    }
    set.Trail = Part(*set.Tool, "Trail", PrimitiveShape::Plane, {0, 0.7f, -0.3f}, {0.05f, 0.5f, 0.6f},
                     {1, 1, 1, 0.4f});
    set.Trail->SetActive(false);
    return set;
}

// Fills the controller's outfit, back spear and tool lists, so the controller must exist already.
// Outfits and back spears are pushed in level order, which makes an index into either list a
// level.
void BuildBody(Node& hero, PlayerController& controller) {
    Node* body = hero.GetScene().CreateNode("Body", &hero);
    controller.playerBodyContainer = body;
    // Plain cloth first, then the armory's outfits, darker and richer with each level.
    const glm::vec4 outfits[kEquipmentLevels] = {
        {0.35f, 0.45f, 0.7f, 1}, {0.3f, 0.6f, 0.35f, 1},  {0.7f, 0.3f, 0.25f, 1}, {0.55f, 0.5f, 0.6f, 1},
        {0.25f, 0.3f, 0.55f, 1}, {0.55f, 0.2f, 0.45f, 1}, {0.75f, 0.6f, 0.2f, 1}};
    for (const glm::vec4& colour : outfits) {
        Node* skin =
            Part(*body, "Outfit", PrimitiveShape::Capsule, {0, 0.8f, 0}, {0.6f, 1.2f, 0.45f}, colour);
        // The outfits fill the same place, so each is hidden as it is made and the first is shown
        // after the loop.
        skin->SetActive(false);
        controller.survivorSkins.push_back(skin);
    }
    controller.survivorSkins.front()->SetActive(true);
    Part(*body, "Head", PrimitiveShape::Sphere, {0, 1.6f, 0}, glm::vec3(0.42f), kSkin);
    Node* back = hero.GetScene().CreateNode("SpearBack", body);
    back->SetLocalPosition({0, 1.0f, -0.3f});
    for (int level = 0; level < kEquipmentLevels; ++level) {
        // Lengths go from 1.4 at level 0 to 2.0 at level 6.
        Node* spear = Part(*back, "Spear", PrimitiveShape::Cylinder, {0, 0, 0},
                           {0.05f, 1.4f + 0.1f * static_cast<float>(level), 0.05f}, MetalOfLevel(level));
        spear->SetLocalEulerAngles({0, 0, 25});
        spear->SetActive(level == 0);
        controller.spearBackLevels.push_back(spear);
    }
    Node* hand = hero.GetScene().CreateNode("Hand", body);
    hand->SetLocalPosition({0.4f, 0.8f, 0.2f});
    controller.heroToolSets.push_back(MakeTool(
        *hand, "Axe", HeroToolType::Axe, {ResourceType::Wood, ResourceType::Mushroom, ResourceType::Cocoon},
        0.45f, PrimitiveShape::Box, {0.06f, 0.2f, 0.25f}));
    controller.heroToolSets.push_back(
        MakeTool(*hand, "Pick", HeroToolType::Pick,
                 {ResourceType::Rock, ResourceType::Ore, ResourceType::Trash, ResourceType::Crystal}, 0.5f,
                 PrimitiveShape::Cone, {0.08f, 0.4f, 0.08f}));
    // The empty resource list makes Mines() false for every type. With a share of 0.4, an attack's
    // wind-up takes the other 0.6 of ShootDelay.
    controller.heroToolSets.push_back(
        MakeTool(*hand, "Spear", HeroToolType::Spear, {}, 0.4f, PrimitiveShape::Cone, {0.07f, 0.25f, 0.07f}));
    // No tool is shown yet; BuildPlayer picks the first one through ChangeTools once the body is
    // complete.
    for (auto& set : controller.heroToolSets)
        set.Tool->SetActive(false);
}

// The hero reaches monsters this far: a little more than one zone tile, so that it fights what comes
// at the camp's edge while standing inside.
constexpr float kAttackRadius = 6.5f;
// The attacker with its reach sphere, throwing point and spears.
PlayerAttacker* BuildAttacker(Node& hero, SceneBuilder& builder) {
    const SharedAssets& a = builder.assets;
    // The scene has to know the template before a spear is asked for, as InstantiateSpear logs an
    // error and returns null for a missing one.
    RegisterSpearTemplate(builder.GetScene(), a);
    auto* attacker = AddWired<PlayerAttacker>(hero, a);
    attacker->AttackerType = AttackerType::Player;
    // Share of the way left -> height over the target: from the hand, over an arc, into the body.
    attacker->shootCurveY = AnimationCurve::Smooth({{0.0f, 0.3f}, {0.5f, 2.2f}, {1.0f, 1.4f}});
    attacker->spearPool.spearTemplate = kSpearTemplate;

    Node* shootPoint = hero.CreateChild("ShootPoint");
    shootPoint->SetLocalPosition({0.35f, 1.45f, 0.25f});
    attacker->shooPoint = shootPoint;

    Node* detectorNode = hero.CreateChild("EnemiesDetector");
    detectorNode->layer = Layers::EnemyDetector;
    auto* detector = AddWired<PlayerEnemiesDetector>(*detectorNode, a);
    // One sphere serves both for noticing monsters and for reach: AttackRadius() reads its radius
    // back through detectorCollider, so changing kAttackRadius changes both.
    detector->EnemiesTrigger = Collider::AddSphere(*detectorNode, kAttackRadius, true);
    detector->attacker = attacker;
    attacker->detectorCollider = detector->EnemiesTrigger;
    return attacker;
}

// Adds what the hero needs from its scene. Nodes are looked up by name, so a scene that already
// has a Joystick or ResourcePool keeps it, and a second hero adds no duplicate.
void EnsureSceneServices(Node& hero, SceneBuilder& builder) {
    Scene& scene = builder.GetScene();
    if (PhysicsWorld* world = PhysicsWorld::For(scene)) ConfigureGameLayers(*world);
    if (!scene.FindNode("Joystick")) {
        // Wired while inactive, so that Awake already sees its registry.
        Node* node = scene.CreateNode("Joystick");
        node->SetActive(false);
        auto* joystick = AddWired<Joystick>(*node, builder.assets);
        node->AddComponent<JoystickInput>()->joystick = joystick;
        node->SetActive(true);
    }
    if (!scene.FindNode("ResourcePool")) {
        Node* node = scene.CreateNode("ResourcePool");
        node->SetActive(false);
        AddWired<ResourcePoolController>(*node, builder.assets);
        node->SetActive(true);
    }
    (void)hero;
}

// Assembles the hero from the parts upward: volumes, attacker and stats come first, the controller
// then receives pointers to them, and the body and tools are hung on the controller last. The
// attacker's link back to the controller can be set only once that exists.
void BuildPlayer(Node& hero, const DataNode& settings, SceneBuilder& builder) {
    // These are the two keys read further down; a new setting has to be listed here too.
    settings.OnlyKeys({"speedScalar", "MultiTargeting"});
    const SharedAssets& a = builder.assets;
    // Attacker::IsHero compares this tag, and AimAt moves the target marker only for an attacker
    // that passes.
    hero.tag = Tags::Player();
    hero.layer = Layers::Player;
    EnsureSceneServices(hero, builder);

    auto* mover = hero.AddComponent<CharacterMover>();
    mover->collisionMask = LayerBit(Layers::Default) | LayerBit(Layers::Ground) | LayerBit(Layers::Obstacle) |
                           LayerBit(Layers::MineBody);
    auto* animation = hero.AddComponent<AnimationController>();
    AddHeroPresence(hero);
    auto* attacker = BuildAttacker(hero, builder);
    auto* stats = AddWired<PlayerStats>(hero, a);
    // The bar over the head comes from the hero's data (a "HealthBar" child), drawn by presentation.
    stats->healthBar = hero.GetComponentInChildren<IHealthBar>(true);
    // The ring at the hero's feet while a fireplace heals it.
    Node* circle = hero.CreateChild("HealthCircle");
    circle->SetLocalPosition({0, 0.04f, 0});
    auto* ring = circle->AddComponent<Primitive>(PrimitiveShape::Torus, glm::vec3(1.1f, 0.05f, 1.1f),
                                                 glm::vec4(0.4f, 1.0f, 0.45f, 1.0f));
    ring->castShadow = false;
    circle->SetActive(false);
    stats->HealthCircleTransform = circle;

    Node* triggerNode = builder.GetScene().CreateNode("PlayerTrigger", &hero);
    triggerNode->layer = Layers::Player;
    // With the centre 0.5 up and a radius of 0.6, the sphere reaches from 0.1 below the hero's
    // origin to 1.1 above it.
    triggerNode->SetLocalPosition({0, 0.5f, 0});
    auto* contact = AddWired<PlayerTrigger>(*triggerNode, a);
    contact->trigger = Collider::AddSphere(*triggerNode, 0.6f, true);

    Node* detectorNode = builder.GetScene().CreateNode("MineDetector", &hero);
    detectorNode->layer = Layers::Player;
    auto* detector = AddWired<MineDetector>(*detectorNode, a);
    detector->blockMineLayerMask = LayerBit(Layers::Obstacle);
    // The sphere starts at the detector's own minimum mining radius, so the two agree from the
    // beginning.
    detector->sphereCollider = Collider::AddSphere(*detectorNode, detector->MinRadiusMining(), true);

    Node* package = builder.GetScene().CreateNode("PackagePoint", &hero);
    package->SetLocalPosition({0, 1.3f, -0.35f});
    Node* pivot = builder.GetScene().CreateNode("CameraPivot", &hero);
    pivot->SetLocalPosition({0, 1.0f, 0});
    Node* tools = builder.GetScene().CreateNode("PointUpgradeTools", &hero);
    tools->SetLocalPosition({0, 2.2f, 0});

    auto* controller = AddWired<PlayerController>(hero, a);
    controller->characterController = mover;
    controller->animatorController = animation;
    controller->attacker = attacker;
    controller->playerStats = stats;
    controller->playerTrigger = contact;
    controller->mineDetector = detector;
    // Copied from the detector so that both treat the same layers as blocking.
    controller->blockMineLayerMask = detector->blockMineLayerMask;
    controller->PackagePoint = package;
    controller->cameraPivot = pivot;
    controller->PointUpgradeTools = tools;
    // When the data leaves these keys out, the speed factor is 1 and multi-targeting is on.
    controller->speedScalar = settings.PositiveFloat("speedScalar", 1.0f);
    controller->multiTargeting = settings.Bool("MultiTargeting", true);
    // Closes the loop between the two. Until it is set, HeroProperty returns 1 and OnShoot starts
    // no attack.
    attacker->playerController = controller;
    BuildBody(hero, *controller);
    // Comes after BuildBody, since the axe is among the tool sets filled there.
    controller->ChangeTools(HeroToolType::Axe);
}

}  // namespace

// Has to run before a scene with a Player is built, as the builder knows BuildPlayer by this name.
void RegisterHeroKinds() {
    SceneBuilder::RegisterKind("Player", BuildPlayer);
}

}  // namespace eh
