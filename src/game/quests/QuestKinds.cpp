// Scene kinds of the quests: "QuestBoss", "QuestBridge", "QuestColumn", "QuestCage",
// "QuestCrystalStone", "QuestPuzzle". Each builds its body, the key beside it (a pick-up of the
// resource Key, child "Key") and the point the camera looks at ("CameraViewPoint"). A world holds
// at most one quest of each kind; each quest moves into the scenery of the zone tile it stands on.
//
// Settings of every kind: "WorldType" (Basic), "key" (where the key lies, [x, y, z] from the quest).
// QuestBoss: "boss" (id of the EnemyIdler whose death completes it).
// QuestColumn and QuestCage: "price" ({"Wood": 60}), "panel" (where the price bar and the pay spot
// stand); the column also "heightColumn" and "section", the cage "powerRotationAtOY".
// QuestCrystalStone: "fullHealth" (hits), "pieces", "resource" (what each hit yields, Crystal),
// "MultiplayResource", "radius" (of the volume the hero meets).
// QuestPuzzle: "buttons" (the floor buttons One..Four, [x, z] each, from the quest).
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/contracts/StatusBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/enemies/EnemyIdler.h"
#include "game/quests/PuzzleButton.h"
#include "game/quests/PuzzleSticksMotion.h"
#include "game/quests/QuestBodies.h"
#include "game/quests/QuestBoss.h"
#include "game/quests/QuestBridge.h"
#include "game/quests/QuestCage.h"
#include "game/quests/QuestColumn.h"
#include "game/quests/QuestCrystalStone.h"
#include "game/quests/QuestKeyMotion.h"
#include "game/quests/QuestPuzzle.h"
#include "game/resources/PickUpResource.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

constexpr float kKeyRadius = 0.5f;
constexpr float kDropVolumeRadius = 1.8f;
constexpr float kButtonRadius = 0.45f;
constexpr float kHalfTile = 3.0f;

Zone* ZoneHolding(const std::vector<Zone*>& zones, const glm::vec3& p) {
    for (Zone* zone : zones) {
        const glm::vec3 c = zone->GetNode().Position();
        if (std::abs(p.x - c.x) <= kHalfTile && std::abs(p.z - c.z) <= kHalfTile) return zone;
    }
    return nullptr;
}

// Before any quest leaves its authored place, so that the tree order is the authored order.
void CheckOneQuestOfEachKind(const LocationZones& location, const SceneBuilder& builder) {
    std::map<QuestType, const Quest*> first;
    for (const Quest* quest : location.GetNode().GetComponentsInChildren<Quest>(true)) {
        auto [it, added] = first.emplace(quest->QuestType, quest);
        if (added) continue;
        const DataNode* settings = builder.SettingsOf(quest->GetNode());
        const std::string problem = "a second quest of the kind " + std::string(ToString(quest->QuestType)) +
                                    " in this world (the first is '" + it->second->GetNode().name + "')";
        if (settings) settings->Fail(problem);
        throw DataError("", "", problem);
    }
}

void MoveQuestsIntoZones(const LocationZones& location) {
    const std::vector<Zone*> zones = location.GetNode().GetComponentsInChildren<Zone>(true);
    for (Quest* quest : location.GetNode().GetComponentsInChildren<Quest>(true)) {
        Node& node = quest->GetNode();
        Zone* zone = ZoneHolding(zones, node.Position());
        if (zone && zone->EnviromentContainer && !node.IsChildOf(&zone->GetNode()))
            node.SetParent(zone->EnviromentContainer, true);
    }
}

// The first quest of a location to get here checks and places all of them; the others find
// nothing left to do.
void PlaceInWorld(Node& node, SceneBuilder& builder) {
    const SceneBuilder* references = &builder;
    builder.AfterBuild([&node, references] {
        const LocationZones* location = node.GetComponentInParent<LocationZones>();
        if (!location) return;
        CheckOneQuestOfEachKind(*location, *references);
        MoveQuestsIntoZones(*location);
    });
}

PickUpResource* BuildKey(Node& questNode, Quest& quest, const glm::vec3& at, const SharedAssets& assets) {
    Node* key = questNode.CreateChild("Key");
    key->SetLocalPosition(at);
    key->tag = Tags::PickUp();
    key->layer = Layers::PickUp;
    auto* pickUp = AddWired<PickUpResource>(*key, assets);
    pickUp->ResourceType = ResourceType::Key;
    pickUp->needMetrics = true;
    pickUp->Trigger = Collider::AddSphere(*key, kKeyRadius, true);
    Node* body = key->CreateChild("Body");
    BuildKeyBody(*body);
    pickUp->BodyTransform = body;
    quest.pickUpResource = pickUp;
    if (quest.SpinsKey()) {
        auto* motion = key->AddComponent<QuestKeyMotion>();
        motion->body = body;
        quest.keyAnimator = motion;
    }
    return pickUp;
}

// What every kind shares: its world, its key, its camera point and its place in the world.
template <class Q>
Q* BuildQuest(Node& node, const DataNode& settings, SceneBuilder& builder, const glm::vec3& keyAt) {
    auto* quest = AddWired<Q>(node, builder.assets);
    quest->WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    BuildKey(node, *quest, settings.Vec3("key", keyAt), builder.assets);
    quest->cameraViewPoint = node.CreateChild("CameraViewPoint");
    quest->cameraViewPoint->SetLocalPosition({0.0f, 1.0f, 0.0f});
    PlaceInWorld(node, builder);
    return quest;
}

void ReadPrice(Quest& quest, const DataNode& price) {
    if (price.Keys().empty()) price.Fail("a quest's price needs at least one resource");
    for (const std::string& key : price.Keys()) {
        ResourceType type{};
        if (!TryParse(key, type)) price[key].Fail("unknown resource '" + key + "'");
        quest.BuildUpgradeResources->inventoryItems.emplace_back(type, price[key].PositiveInt());
    }
}

// Keeps the hero out of a body that holds a key. Narrow enough that the key's volume can still be
// touched from outside: until the task is done the key itself refuses to be taken.
Collider* SolidBox(Node& node, const char* name, const glm::vec3& size) {
    Node* solid = node.CreateChild(name);
    solid->layer = Layers::Obstacle;
    Collider* box = Collider::AddBox(*solid, size, false);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    return box;
}

// The price bar, the pad the hero stands on to pay and the volume that starts the delivery.
void BuildDelivery(Node& node, QuestDelivery& quest, const DataNode& settings, const SharedAssets& assets) {
    ReadPrice(quest, settings["price"]);
    const glm::vec3 panel = settings.Vec3("panel", {0.0f, 0.3f, -2.0f});
    Node* barNode = node.CreateChild("StatusBar");
    barNode->SetLocalPosition(panel);
    StatusBar* bar = AddWired<StatusBar>(*barNode, assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    Node* pad = barNode->CreateChild("DropPad");
    pad->SetLocalPosition({0.0f, -0.28f, 0.0f});
    pad->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.4f, 0.04f, 1.4f),
                                 glm::vec4(1.0f, 0.9f, 0.4f, 1.0f));
    bar->TriggerZoneContainer = pad;
    quest.statusBar = bar;
    Node* volume = node.CreateChild("DropTrigger");
    volume->SetLocalPosition({panel.x, 0.0f, panel.z});
    volume->layer = Layers::Drop;
    quest.dropCollider = Collider::AddSphere(*volume, kDropVolumeRadius, true);
}

void BuildQuestBoss(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key", "boss"});
    auto* quest = BuildQuest<QuestBoss>(node, s, builder, {0.0f, 0.56f, 0.0f});
    BuildBossAltar(node);
    const DataNode boss = s["boss"];
    builder.Resolve(boss.String(), boss, [quest, boss](Node& target) {
        quest->bossIdler = target.GetComponent<EnemyIdler>();
        if (!quest->bossIdler) boss.Fail("'" + target.name + "' is not an EnemyIdler");
    });
}

void BuildQuestBridge(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key"});
    auto* quest = BuildQuest<QuestBridge>(node, s, builder, {0.0f, 0.2f, 0.0f});
    const glm::vec3 key = quest->pickUpResource->GetNode().LocalPosition();
    BuildKeyPlinth(node, {key.x, 0.0f, key.z});
    BuildBridgeMarker(node, {key.x + 0.6f, 0.0f, key.z + 0.3f});
}

void BuildQuestColumn(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key", "price", "panel", "heightColumn", "section"});
    auto* quest = BuildQuest<QuestColumn>(node, s, builder, {0.0f, 0.0f, 0.0f});
    BuildDelivery(node, *quest, s, builder.assets);
    quest->heightColumn = s.PositiveFloat("heightColumn", quest->heightColumn);
    quest->section = s.PositiveInt("section", quest->section);
    quest->body = BuildColumnBody(node, quest->heightColumn);
    quest->boxCollider = SolidBox(node, "ColumnSolid", {1.2f, quest->heightColumn, 1.2f});
    quest->positionPlayParticl = &node;
}

void BuildQuestCage(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key", "price", "panel", "powerRotationAtOY"});
    auto* quest = BuildQuest<QuestCage>(node, s, builder, {0.0f, 0.1f, 0.0f});
    BuildDelivery(node, *quest, s, builder.assets);
    quest->powerRotationAtOY = s.Float("powerRotationAtOY", quest->powerRotationAtOY);
    quest->doorCage = BuildCageBody(node);
    quest->boxColliderCage = SolidBox(node, "CageSolid", {1.2f, 1.6f, 1.2f});
    quest->positionPlayParticlCage = &node;
}

void BuildQuestCrystalStone(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key", "fullHealth", "pieces", "resource", "MultiplayResource", "radius"});
    auto* quest = BuildQuest<QuestCrystalStone>(node, s, builder, {1.5f, 0.0f, 0.0f});
    const glm::vec3 key = quest->pickUpResource->GetNode().LocalPosition();
    BuildKeyPlinth(node, {key.x, 0.0f, key.z});
    quest->pickUpResource->GetNode().SetLocalPosition(key + glm::vec3(0.0f, 0.2f, 0.0f));
    quest->fullHealth = quest->health = s.PositiveInt("fullHealth", quest->fullHealth);
    quest->ResourceType = s.Enum<ResourceType>("resource", ResourceType::Crystal);
    quest->MultiplayResource = s.PositiveFloat("MultiplayResource", 1.0f);
    quest->particleDamagedOffset = {0.0f, 1.0f, 0.0f};

    Node* stone = node.CreateChild("Stone");
    stone->tag = Tags::Mine();
    stone->layer = Layers::Mine;
    quest->mineCollider = Collider::AddSphere(*stone, s.PositiveFloat("radius", 0.9f), true);
    quest->ResourceTransform = stone;
    quest->bodyContainer = stone->CreateChild("Body");
    quest->treeElements = BuildCrystalStoneBody(*quest->bodyContainer, s.PositiveInt("pieces", 5));
    Node* solid = stone->CreateChild("Solid");
    solid->layer = Layers::MineBody;
    quest->treeCollider = Collider::AddCapsule(*solid, 0.55f, 1.6f, false);
    quest->treeCollider->SetCenter({0.0f, 0.8f, 0.0f});
    quest->circleTarget = BuildTargetCircle(*stone, 2.2f);
}

void BuildButtons(Node& node, QuestPuzzle& quest, const DataNode& s, const SharedAssets& assets) {
    std::vector<glm::vec2> at = {{-2.0f, -2.0f}, {2.0f, -2.0f}, {2.0f, 2.0f}, {-2.0f, 2.0f}};
    if (auto list = s.Find("buttons")) {
        if (list->Size() != QuestPuzzle::kButtons) list->Fail("the puzzle has four buttons, One to Four");
        for (std::size_t i = 0; i < at.size(); ++i)
            at[i] = (*list)[i].Vec2();
    }
    for (int i = 0; i < QuestPuzzle::kButtons; ++i) {
        const auto number = static_cast<QuestPuzzleButton>(i);
        Node* buttonNode = node.CreateChild("PuzzleButton" + std::string(ToString(number)));
        buttonNode->SetLocalPosition(
            {at[static_cast<std::size_t>(i)].x, 0.0f, at[static_cast<std::size_t>(i)].y});
        buttonNode->layer = Layers::Presence;
        auto* button = AddWired<PuzzleButton>(*buttonNode, assets);
        button->number = number;
        button->colider = Collider::AddSphere(*buttonNode, kButtonRadius, true);
        button->butonColorChangeMesh = BuildPuzzleButtonBody(*buttonNode, i + 1, button->buttonMover);
        button->puzzle = &quest;
    }
}

void BuildQuestPuzzle(Node& node, const DataNode& s, SceneBuilder& builder) {
    s.OnlyKeys({"WorldType", "key", "buttons"});
    auto* quest = BuildQuest<QuestPuzzle>(node, s, builder, {0.0f, 0.2f, 0.0f});
    BuildKeyPlinth(node, {0.0f, 0.0f, 0.0f});
    auto* sticks = node.AddComponent<PuzzleSticksMotion>();
    BuildPuzzleFence(node, 0.8f, sticks->sticks, quest->ropesObjects, quest->ropesParticlPosition);
    quest->animatorSticks = sticks;
    quest->sticksObjects = sticks->sticks;
    quest->mainColider = SolidBox(node, "PuzzleSolid", {1.3f, 1.2f, 1.3f});
    quest->positionPlayMainParticlPuzzle = &node;
    BuildButtons(node, *quest, s, builder.assets);
}

}  // namespace

void RegisterQuestKinds() {
    SceneBuilder::RegisterKind("QuestBoss", BuildQuestBoss);
    SceneBuilder::RegisterKind("QuestBridge", BuildQuestBridge);
    SceneBuilder::RegisterKind("QuestColumn", BuildQuestColumn);
    SceneBuilder::RegisterKind("QuestCage", BuildQuestCage);
    SceneBuilder::RegisterKind("QuestCrystalStone", BuildQuestCrystalStone);
    SceneBuilder::RegisterKind("QuestPuzzle", BuildQuestPuzzle);
}

}  // namespace eh
