// Scene kind of the camp's workers: "Survivor" (its agent, volumes, backpack, attacker, tools and
// body). Settings: "storage" (id of the main storage it works for), "targetStorage", "miningResource",
// "secondMiningResource", "speed" (units a second), "body" (template of its body; its nodes named
// "Outfit" are the outfits by equipment level, "Hand" holds the tools, "Back" the load).
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/NavAgentKind.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/PlayerEnemiesDetector.h"
#include "game/hero/SpearTemplate.h"
#include "game/resources/MineDetector.h"
#include "game/survivors/Survivor.h"
#include "game/survivors/SurvivorAttacker.h"
#include "game/survivors/SurvivorInventory.h"
#include "game/survivors/SurvivorStats.h"
#include "game/survivors/SurvivorTrigger.h"

namespace eh {

namespace {

// Survivors fight what comes close to the camp's work places, not the whole night.
constexpr float kAttackRadius = 4.5f;
// Radius of the sphere that serves as targetCollider; centred 0.8 up, it spans heights 0.4 to 1.2.
constexpr float kBodyRadius = 0.4f;
// Twice the body radius, so contact begins before the bodies overlap.
constexpr float kContactRadius = 0.8f;

const glm::vec4 kHandle{0.55f, 0.36f, 0.2f, 1}, kIron{0.62f, 0.64f, 0.68f, 1};

// Builds one tool as a hidden child of the hand. hitAt is a fraction of the swing, not seconds:
// the mining routine uses it for the moment of the hit and the attacker for the moment of release.
HeroToolSet MakeTool(Node& hand, const char* name, HeroToolType type, std::vector<ResourceType> mines,
                     float hitAt, PrimitiveShape headShape, glm::vec3 headSize) {
    HeroToolSet set;
    set.HeroToolType = type;
    set.ResourceTypes = std::move(mines);
    set.ProcentStartMine = hitAt;
    set.Tool = hand.CreateChild(name);
    AddPrimitivePart(*set.Tool, "Handle", PrimitiveShape::Cylinder, {0, 0.3f, 0}, {0.05f, 0.6f, 0.05f},
                     kHandle);
    // The single level model sits at index 0, the one ShowLevelTool keeps visible.
    set.LevelTools.push_back(
        AddPrimitivePart(*set.Tool, "Level", headShape, {0, 0.6f, 0.05f}, headSize, kIron));
    set.Trail = AddPrimitivePart(*set.Tool, "Trail", PrimitiveShape::Plane, {0, 0.6f, -0.25f},
                                 {0.05f, 0.4f, 0.5f}, {1, 1, 1, 0.35f});
    // The trail has its own switch, used by EnableToolTrail during a swing, so it must start off
    // even when the tool is shown.
    set.Trail->SetActive(false);
    set.Tool->SetActive(false);
    return set;
}

// Each resource appears in one set only, which matters because ChangeTools by resource lets the
// last match win. The spear lists no resources and is chosen by its type instead.
void GiveTools(Survivor& survivor, Node& hand) {
    survivor.heroToolSets.push_back(MakeTool(
        hand, "Axe", HeroToolType::Axe, {ResourceType::Wood, ResourceType::Mushroom, ResourceType::Cocoon},
        0.45f, PrimitiveShape::Box, {0.05f, 0.18f, 0.22f}));
    survivor.heroToolSets.push_back(
        MakeTool(hand, "Pick", HeroToolType::Pick,
                 {ResourceType::Rock, ResourceType::Ore, ResourceType::Trash, ResourceType::Crystal}, 0.5f,
                 PrimitiveShape::Cone, {0.07f, 0.34f, 0.07f}));
    survivor.heroToolSets.push_back(
        MakeTool(hand, "Spear", HeroToolType::Spear, {}, 0.4f, PrimitiveShape::Cone, {0.06f, 0.22f, 0.06f}));
}

// The bundle on its back while it carries something.
Node* MakeLoad(Node& back) {
    Node* load = AddPrimitivePart(back, "Load", PrimitiveShape::Box, {0, 0, 0}, {0.4f, 0.35f, 0.25f},
                                  {0.7f, 0.55f, 0.3f, 1});
    // The strap is a child of the load, so hiding the load hides both.
    AddPrimitivePart(*load, "Strap", PrimitiveShape::Box, {0, 0, 0.13f}, {0.42f, 0.06f, 0.02f},
                     {0.35f, 0.22f, 0.12f, 1});
    // The backpack starts empty; ShowLoad reveals the bundle once something is in it.
    load->SetActive(false);
    return load;
}

SurvivorAttacker* MakeAttacker(Node& node, Survivor& survivor, SceneBuilder& builder) {
    RegisterSpearTemplate(builder.GetScene(), builder.assets);
    auto* attacker = AddWired<SurvivorAttacker>(node, builder.assets);
    attacker->survivor = &survivor;
    attacker->AttackerType = AttackerType::Surviver;
    // The keys rise from 0.3 to 1.8 halfway and come down to 1.2 at the end, which gives the throw
    // its arc.
    attacker->shootCurveY = AnimationCurve::Smooth({{0.0f, 0.3f}, {0.5f, 1.8f}, {1.0f, 1.2f}});
    attacker->spearPool.spearTemplate = kSpearTemplate;
    Node* shootPoint = node.CreateChild("ShootPoint");
    shootPoint->SetLocalPosition({0.3f, 1.3f, 0.2f});
    attacker->shooPoint = shootPoint;
    // The detector needs a node of its own because the layer belongs to the node, and the survivor
    // itself is on another layer.
    Node* detectorNode = node.CreateChild("EnemiesDetector");
    detectorNode->layer = Layers::EnemyDetector;
    auto* detector = AddWired<PlayerEnemiesDetector>(*detectorNode, builder.assets);
    detector->EnemiesTrigger = Collider::AddSphere(*detectorNode, kAttackRadius, true);
    detector->attacker = attacker;
    // Detector and attacker share one collider, so a change of its radius affects both.
    attacker->detectorCollider = detector->EnemiesTrigger;
    return attacker;
}

MineDetector* MakeMineDetector(Node& node, SceneBuilder& builder) {
    Node* detectorNode = node.CreateChild("MineDetector");
    detectorNode->layer = Layers::Survivor;
    auto* detector = AddWired<MineDetector>(*detectorNode, builder.assets);
    detector->blockMineLayerMask = LayerBit(Layers::Obstacle);
    // The sphere takes its radius from the detector, so the component has to be created first.
    detector->sphereCollider = Collider::AddSphere(*detectorNode, detector->MinRadiusMining(), true);
    return detector;
}

// Adds the contact trigger on a child node, raised by 0.5 so that the sphere is centred on the
// lower body rather than on the feet.
void MakeContact(Node& node, Survivor& survivor, SceneBuilder& builder) {
    Node* triggerNode = node.CreateChild("SurvivorTrigger");
    triggerNode->layer = Layers::Survivor;
    triggerNode->SetLocalPosition({0, 0.5f, 0});
    auto* contact = AddWired<SurvivorTrigger>(*triggerNode, builder.assets);
    contact->survivor = &survivor;
    contact->trigger = Collider::AddSphere(*triggerNode, kContactRadius, true);
}

// Walks the tree depth first and appends matches in that order, also looking below a match; the
// root itself is not tested. For outfits the order is the meaning: the first node found is shown
// at level 0, the next at level 1.
void CollectNamed(Node& root, std::string_view name, std::vector<Node*>& out) {
    for (const auto& child : root.Children()) {
        if (child->name == name) out.push_back(child.get());
        CollectNamed(*child, name, out);
    }
}

void MakeBody(Node& node, Survivor& survivor, const DataNode& settings, SceneBuilder& builder) {
    Node* body = builder.BuildTemplate(settings.String("body", "survivors/survivor"), &node);
    CollectNamed(*body, "Outfit", survivor.survivorSkins);
    Node* hand = body->Find("Hand");
    // The node is dereferenced right after this, so the code depends on Fail not returning.
    if (!hand) settings.Fail("the survivor's body has no \"Hand\" node for its tools");
    GiveTools(survivor, *hand);
    Node* back = body->Find("Back");
    if (!back) settings.Fail("the survivor's body has no \"Back\" node for its load");
    survivor.loadModel = MakeLoad(*back);
    // Mined pieces fly to the back node rather than to the load, since the load is inactive while
    // the backpack is empty.
    survivor.packagePoint = back;
}

// Assembles a whole survivor on the node: agent and animation first, then the Survivor component,
// then the parts that need a pointer to it. The link to its storage comes last, through a
// callback.
void BuildSurvivor(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(
        {"storage", "targetStorage", "miningResource", "secondMiningResource", "speed", "body"});
    // Hidden until its storage brings it; the builder sets every object's "active" flag after its
    // kind, so the survivor hides again once the whole scene stands.
    node.SetActive(false);
    // The callback keeps a reference to the node, which therefore has to live until the scene is
    // built.
    builder.AfterBuild([&node] { node.SetActive(false); });
    node.tag = Tags::Survivor();
    node.layer = Layers::Survivor;
    const SharedAssets& a = builder.assets;

    auto* agent = node.AddComponent<NavMeshAgent>();
    agent->SetKind(NavKindIndex(NavAgentKind::Survivor));
    // The default of 2.6 against a base speed of 5 gives an animation value of 0.78, above the
    // walking floor.
    agent->SetSpeed(settings.PositiveFloat("speed", 2.6f));
    // The agent turns the body along its path; TurnToMine takes part only close to a mine.
    agent->updateRotation = true;
    agent->angularSpeed = 540.0f;
    agent->stoppingDistance = 0.15f;
    auto* animation = node.AddComponent<AnimationController>();

    auto* survivor = AddWired<Survivor>(node, a);
    survivor->agent = agent;
    survivor->animationController = animation;
    // The main resource and the target storage are read without a fallback, while the second
    // resource may be left out and becomes None, which FindMine answers with no mine.
    survivor->miningResource = settings["miningResource"].Enum<ResourceType>();
    survivor->secondMiningResource = settings.Enum<ResourceType>("secondMiningResource", ResourceType::None);
    survivor->targetStorage = settings["targetStorage"].Enum<StorageType>();
    survivor->targetCollider = Collider::AddSphere(node, kBodyRadius, true);
    survivor->targetCollider->SetCenter({0, 0.8f, 0});

    auto* stats = AddWired<SurvivorStats>(node, a);
    // Stats, backpack, attacker and contact each point back to the survivor, so they must not
    // outlive it.
    stats->survivor = survivor;
    survivor->survivorStats = stats;
    auto* inventory = AddWired<SurvivorInventory>(node, a);
    inventory->survivor = survivor;
    survivor->survivorInventory = inventory;
    survivor->survivorAttacker = MakeAttacker(node, *survivor, builder);
    survivor->mineDetector = MakeMineDetector(node, builder);
    MakeContact(node, *survivor, builder);
    // Fills the tools, outfits, load and package point, all of which StartSurvivour and the mining
    // routine expect to find in place.
    MakeBody(node, *survivor, settings, builder);

    const DataNode storage = settings["storage"];
    // The storage may stand later in the scene than its worker, so the link is made by a callback.
    // It captures the setting by value, to be able to report a wrong id after this function has
    // returned.
    builder.Resolve(storage.String(), storage, [survivor, storage](Node& target) {
        auto* build = target.GetComponent<MainStorageBuild>();
        if (!build) storage.Fail("names no main storage");
        // The storage's list is how it knows its workers; without this entry the survivor would
        // stay hidden.
        build->survivors.push_back(survivor);
    });
}

}  // namespace

// Has to run before a scene that contains this kind is built.
void RegisterSurvivorKinds() {
    SceneBuilder::RegisterKind("Survivor", BuildSurvivor);
}

}  // namespace eh
