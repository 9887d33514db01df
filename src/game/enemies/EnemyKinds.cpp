// Scene kinds of the monsters: "EnemiesController" (the night attack and its pool; no settings) and
// "EnemyIdler" (a zone guard).
//
// EnemyIdler settings: "EnemyType" (a catalogued kind), and any field of the kind's catalogue
// "Settings" to override for this guard. Guards stand and walk home instead of burrowing away, so
// "hideAfterEscape" is false for them unless set.
//
// A monster is built from its catalogue entry: on its own node the Enemy (or EnemyIdler), its
// navigation agent, its trigger volume (tag Enemy, layer Enemy), its animator driver, its loot and
// its EnemyStats with a health bar over it; under "Facing" (the part that turns) the body
// "bodyTransform", built from the entry's template, or a stand-in of primitives while there is no
// template; beside it the body's mine, hidden while it lives.
#include <filesystem>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/config/EnemiesStorage.h"
#include "game/contracts/IHealthBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Layers.h"
#include "game/core/NavAgentKind.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyHouseAnimationController.h"
#include "game/enemies/EnemyIdler.h"
#include "game/enemies/EnemyInventory.h"
#include "game/enemies/EnemyStandInBody.h"
#include "game/enemies/EnemyStats.h"
#include "game/resources/SpiderMine.h"

namespace eh {

namespace {

constexpr int kMonsterAgentKind = NavKindIndex(NavAgentKind::Monster);
constexpr float kBodyMineRadius = 1.0f;

void CollectNamed(Node& root, const std::string& name, std::vector<Node*>& out) {
    for (const auto& child : root.Children()) {
        if (child->name == name) out.push_back(child.get());
        CollectNamed(*child, name, out);
    }
}

Node* FindNamed(Node& root, const std::string& name) {
    std::vector<Node*> found;
    CollectNamed(root, name, found);
    return found.empty() ? nullptr : found.front();
}

IHealthBar* BarIn(Node& root) {
    for (const auto& component : root.Components())
        if (auto* bar = dynamic_cast<IHealthBar*>(component.get())) return bar;
    for (const auto& child : root.Children())
        if (IHealthBar* bar = BarIn(*child)) return bar;
    return nullptr;
}

// The entry's body template, or a stand-in while the template does not exist.
Node* MakeBody(const EnemyStorageItem& entry, Node& bodyTransform, SceneBuilder& builder) {
    const std::string file = builder.DataRoot() + "/templates/" + entry.Template + ".json";
    if (std::filesystem::exists(file) && builder.assets.dependencyContainer)
        if (Node* body =
                builder.assets.dependencyContainer->BodyFactory().CreateBody(entry.Template, &bodyTransform))
            return body;
    return BuildEnemyStandInBody(entry.EnemyType, bodyTransform);
}

// A marker under the feet for bodies that bring none.
Node* EnsureTargetMarker(Node& body, float radius) {
    if (Node* marker = FindNamed(body, "TargetMarker")) return marker;
    Node* marker = body.CreateChild("TargetMarker");
    marker->SetLocalPosition({0.0f, 0.03f, 0.0f});
    marker->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(radius * 2.6f, 0.04f, radius * 2.6f),
                                    glm::vec4(0.95f, 0.2f, 0.15f, 1.0f));
    return marker;
}

Node* EnsureDust(Node& body, float radius) {
    if (Node* dust = FindNamed(body, "Dust")) return dust;
    Node* dust = body.CreateChild("Dust");
    dust->SetLocalPosition({0.0f, 0.08f, -radius});
    dust->AddComponent<Primitive>(PrimitiveShape::Sphere, glm::vec3(radius * 0.7f, 0.15f, radius * 0.7f),
                                  glm::vec4(0.55f, 0.5f, 0.42f, 1.0f));
    return dust;
}

// The body's mine: a cocoon to mine where the monster fell, hidden while it lives.
SpiderMine* MakeBodyMine(Node& node, const SharedAssets& assets) {
    Node* mineNode = node.CreateChild("SpiderMine");
    mineNode->tag = Tags::Mine();
    mineNode->layer = Layers::Mine;
    mineNode->SetActive(false);
    auto* mine = AddWired<SpiderMine>(*mineNode, assets);
    mine->ResourceType = ResourceType::Cocoon;
    mine->fullHealth = mine->health = 3;
    mine->hitSound = SoundType::PickCocoon;
    mine->particleTypeDamaged = ParticleType::SpiderDamaged;
    mine->mineCollider = Collider::AddSphere(*mineNode, kBodyMineRadius, true);
    Node* cocoon = mineNode->CreateChild("Body");
    cocoon->SetLocalPosition({0.0f, 0.25f, 0.0f});
    cocoon->AddComponent<Primitive>(PrimitiveShape::Sphere, glm::vec3(0.5f, 0.4f, 0.7f),
                                    glm::vec4(0.93f, 0.9f, 0.82f, 1.0f));
    mine->bodyContainer = cocoon;
    return mine;
}

template <class E>
E* BuildEnemy(Node& node, const EnemyStorageItem& entry, const EnemySettings& settings,
              SceneBuilder& builder) {
    const SharedAssets& assets = builder.assets;
    // Everything is wired before anything wakes.
    const bool wasActive = node.ActiveSelf();
    node.SetActive(false);
    node.tag = Tags::Enemy();
    node.layer = Layers::Enemy;
    Collider::AddSphere(node, settings.colliderRadius, true)
        ->SetCenter({0.0f, settings.colliderRadius, 0.0f});

    auto* agent = node.AddComponent<NavMeshAgent>();
    agent->SetKind(kMonsterAgentKind);
    agent->stoppingDistance = 0.5f * std::min(settings.distanceStartAttack, settings.distanceMoveFromTarget);
    // Through the crowd, so that a pack biting one target stands around it rather than in one spot.
    agent->SetAvoidance(NavAvoidance::Low);

    AnimationController* animation = entry.EnemyType == EnemyType::House
                                         ? node.AddComponent<EnemyHouseAnimationController>()
                                         : node.AddComponent<EnemyAnimationController>();
    auto* inventory = node.AddComponent<EnemyInventory>();
    auto* stats = AddWired<EnemyStats>(node, assets);

    Node* facing = node.CreateChild("Facing");
    Node* bodyTransform = facing->CreateChild("Body");
    Node* body = MakeBody(entry, *bodyTransform, builder);
    SpiderMine* mine = MakeBodyMine(node, assets);
    stats->spiderMineContainer = &mine->GetNode();
    stats->spiderMine = mine;

    Node* bar = builder.BuildObject(
        DataNode::Parse(R"({"kind": "HealthBar", "name": "HealthBarPlace"})", entry.Template), &node);
    bar->SetLocalPosition({0.0f, EnemyBodyHeight(entry.EnemyType) + 0.5f, 0.0f});
    stats->healthBar = BarIn(*bar);

    auto* enemy = AddWired<E>(node, assets);
    enemy->EnemyType = entry.EnemyType;
    enemy->agent = agent;
    enemy->ApplySettings(settings);
    enemy->facing = facing;
    enemy->bodyTransform = bodyTransform;
    enemy->AttachBodyMine(mine);
    enemy->spiderStats = stats;
    enemy->enemyInventory = inventory;
    enemy->animationController = animation;
    CollectNamed(*bodyTransform, "Bone", enemy->bones);
    const float radius = settings.colliderRadius;
    enemy->enemyTargetContainer = EnsureTargetMarker(body ? *body : *bodyTransform, radius);
    enemy->enemyTargetContainer->SetActive(false);
    enemy->particleMoveContainer = EnsureDust(body ? *body : *bodyTransform, radius);
    enemy->particleMoveContainer->SetActive(false);
    if (auto* house = dynamic_cast<EnemyHouseAnimationController*>(animation)) {
        house->headHorse = FindNamed(*bodyTransform, "HeadHorse");
        house->particleBlood = FindNamed(*bodyTransform, "Blood");
    }
    node.SetActive(wasActive);
    return enemy;
}

// ---- "EnemiesController"

void BuildController(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    auto* controller = AddWired<EnemiesController>(node, builder.assets);
    const SharedAssets assets = builder.assets;
    const std::string dataRoot = builder.DataRoot();
    controller->instantiate = [assets, dataRoot](const EnemyStorageItem& entry, Node& parent) -> Enemy* {
        SceneBuilder monsters(parent.GetScene(), dataRoot);
        monsters.assets = assets;
        Node* node = parent.CreateChild("Enemy" + std::string(ToString(entry.EnemyType)));
        Enemy* enemy = BuildEnemy<Enemy>(*node, entry, entry.Settings, monsters);
        monsters.ResolveReferences();
        return enemy;
    };
}

// ---- "EnemyIdler"

EnemySettings GuardSettings(const EnemyStorageItem& entry, const DataNode& settings) {
    nlohmann::ordered_json merged = nlohmann::ordered_json::object();
    merged["hideAfterEscape"] = false;
    for (const auto& [key, value] : settings.Raw().items())
        if (key != "EnemyType") merged[key] = value;
    EnemySettings base = entry.Settings;
    const DataNode overrides = DataNode::Parse(merged.dump(), settings.File(), settings.Path());
    // Only the keys given replace the catalogue's values.
    const EnemySettings read = EnemySettings::FromData(overrides);
#define EH_OVERRIDE(field) \
    if (overrides.Has(#field)) base.field = read.field;
    EH_OVERRIDE(AutoRespawn)
    EH_OVERRIDE(hideAfterEscape)
    EH_OVERRIDE(minAnimationSpeed)
    EH_OVERRIDE(distanceMoveFromTarget)
    EH_OVERRIDE(distanceStartAttack)
    EH_OVERRIDE(angleAttack)
    EH_OVERRIDE(TurrelTarget)
    EH_OVERRIDE(durationFindTarget)
    EH_OVERRIDE(durationAttack)
    EH_OVERRIDE(durationDead)
    EH_OVERRIDE(durationEscape)
    EH_OVERRIDE(attacDuration)
    EH_OVERRIDE(attackClipLength)
    EH_OVERRIDE(walkSpeed)
    EH_OVERRIDE(colliderRadius)
#undef EH_OVERRIDE
    return base;
}

void BuildIdler(Node& node, const DataNode& settings, SceneBuilder& builder) {
    const EnemyType type = settings["EnemyType"].Enum<EnemyType>();
    const EnemiesStorage* catalogue = builder.assets.enemiesStorage;
    // Without a catalogue (a world built on its own) the kind keeps its default settings.
    const EnemyStorageItem bare{type, ZoneVariant::None, "", "", {}};
    const EnemyStorageItem* entry = catalogue ? catalogue->GetEnemyItem(type) : &bare;
    if (!entry) settings["EnemyType"].Fail("no catalogue entry for this kind of monster");
    BuildEnemy<EnemyIdler>(node, *entry, GuardSettings(*entry, settings), builder);
}

}  // namespace

void RegisterEnemyKinds() {
    SceneBuilder::RegisterKind("EnemiesController", BuildController);
    SceneBuilder::RegisterKind("EnemyIdler", BuildIdler);
}

}  // namespace eh
