#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/contracts/NeedBuild.h"
#include "game/contracts/StatusBar.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/world/BridgeZone.h"
#include "game/world/PlatfromZone.h"

namespace eh {

namespace {

constexpr float kTile = 6.0f;
// With the hero's contact sphere (0.6) a hero enters the drop volume 2.5 units from the drop point.
constexpr float kDropVolumeRadius = 1.9f;
// The drop point lies 1.2 behind the wall of the locked zone: the hero standing at the wall is well
// within paying distance (2 units), and the paying ground reaches less than 0.8 into the open zone,
// which leaves room there for the markers of buildings.
constexpr float kDropPointDepth = 1.8f;

glm::vec4 GroundColour(ZoneVariant variant) {
    switch (variant) {
        case ZoneVariant::Tree:
            return {0.38f, 0.62f, 0.30f, 1.0f};
        case ZoneVariant::Stone:
            return {0.55f, 0.56f, 0.52f, 1.0f};
        case ZoneVariant::Ore:
            return {0.52f, 0.42f, 0.36f, 1.0f};
        case ZoneVariant::Mushroom:
            return {0.45f, 0.55f, 0.40f, 1.0f};
        case ZoneVariant::Trash:
            return {0.50f, 0.47f, 0.35f, 1.0f};
        case ZoneVariant::Spider:
            return {0.36f, 0.34f, 0.42f, 1.0f};
        case ZoneVariant::Crystal:
            return {0.48f, 0.55f, 0.66f, 1.0f};
        case ZoneVariant::Bridge:
            return {0.55f, 0.40f, 0.25f, 1.0f};
        case ZoneVariant::None:
            break;
    }
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

// The side a neighbour lies on, as the location names it, and where that edge is.
glm::vec3 EdgeOf(Anchor side) {
    switch (side) {
        case Anchor::Top:
            return {0.0f, 0.0f, -1.0f};
        case Anchor::Bottom:
            return {0.0f, 0.0f, 1.0f};
        case Anchor::Left:
            return {1.0f, 0.0f, 0.0f};
        case Anchor::Right:
            return {-1.0f, 0.0f, 0.0f};
    }
    return {};
}

void AddPresetsAndWalls(Zone& zone, Node& node) {
    for (Anchor side : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom}) {
        const glm::vec3 edge = EdgeOf(side);
        zone.dropPointPresets.push_back(
            DropPointPreset{side, edge * kDropPointDepth, {}, {}, {0.0f, 1.2f, 0.0f}});
        Node* wall = node.CreateChild("Wall" + std::string(ToString(side)));
        wall->SetLocalPosition(edge * (kTile * 0.5f) + glm::vec3(0.0f, 1.0f, 0.0f));
        const bool alongX = side == Anchor::Top || side == Anchor::Bottom;
        Collider::AddBox(*wall, alongX ? glm::vec3(kTile, 2.0f, 0.2f) : glm::vec3(0.2f, 2.0f, kTile), false);
        zone.wallPlatforms.push_back(WallPlatform{side, wall});
    }
}

void ReadPrice(Zone& zone, const DataNode& price) {
    for (const std::string& key : price.Keys()) {
        ResourceType type{};
        if (!TryParse(key, type)) price[key].Fail("unknown resource '" + key + "'");
        const int count = price[key].Int();
        if (count <= 0) price[key].Fail("a price must be positive");
        zone.BuildUpgradeResources.inventoryItems.emplace_back(type, count);
    }
}

template <class Z>
Z* MakeZone(Node& node, const DataNode& settings, SceneBuilder& builder) {
    // Whatever the data put inside the zone is its scenery: it waits under the environment node.
    std::vector<Node*> scenery;
    for (const auto& child : node.Children())
        scenery.push_back(child.get());

    auto* zone = AddWired<Z>(node, builder.assets);
    zone->WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    zone->ZoneIndex = settings["ZoneIndex"].NonNegativeInt();  // the location checks it is unique
    zone->ZoneVariant = settings.Enum<ZoneVariant>("ZoneVariant", ZoneVariant::None);
    zone->DefaultUnlocked = settings.Bool("DefaultUnlocked", false);
    zone->IsHubZone = settings.Bool("IsHubZone", false);
    zone->IsHubContentZone = settings.Bool("IsHubContentZone", false);
    zone->UnlockedAfterHub = settings.Bool("UnlockedAfterHub", false);
    zone->dropAnchor = settings.Enum<Anchor>("dropAnchor", Anchor::Bottom);
    zone->statusBarYOffset = settings.Float("statusBarYOffset", 0.3f);
    if (auto price = settings.Find("price")) ReadPrice(*zone, *price);

    zone->locationBody = node.CreateChild("Body");
    Node* ground = zone->locationBody->CreateChild("Ground");
    ground->SetLocalPosition({0.0f, -0.25f, 0.0f});
    ground->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(kTile - 0.05f, 0.5f, kTile - 0.05f),
                                    GroundColour(zone->ZoneVariant));
    zone->platformTransform = zone->locationBody;
    zone->EnviromentContainer = node.CreateChild("Enviroment");
    for (Node* child : scenery)
        child->SetParent(zone->EnviromentContainer, false);

    Node* barNode = node.CreateChild("StatusBar");
    StatusBarZone* bar = AddWired<StatusBarZone>(*barNode, builder.assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    bar->panelContainer = bar->resourceContainer;
    bar->StartMaxPosYOffset = -80.0f;
    // The hero comes no nearer the bar than the locked zone's wall, a little over the drop point's
    // depth away: the panel rises over the last step to it.
    bar->nearDistance = kDropPointDepth + 0.6f;
    bar->farDistance = kDropPointDepth + 1.6f;
    zone->panelResourceContainer = bar->resourceContainer;
    zone->statusBar = bar;
    zone->statusBarBackground = barNode->CreateChild("Background");
    // The drop volume the hero's contact trigger reports: entering it starts paying, leaving stops.
    // It stands where the price panel stands (the zone places both at its drop point).
    zone->dropTrigger = node.CreateChild("DropTrigger");
    zone->dropTrigger->layer = Layers::Drop;
    Collider::AddSphere(*zone->dropTrigger, kDropVolumeRadius, true);
    Node* pad = barNode->CreateChild("DropPad");
    bar->imagePlace = pad->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.4f, 0.04f, 1.4f),
                                                   glm::vec4(1.0f, 0.9f, 0.4f, 1.0f));
    bar->placeBackgroundImageContainer = pad;

    if (auto need = settings.Find("needBuild")) {
        need->OnlyKeys({"BuildType", "NeedLevel"});
        NeedBuild* lock = AddWired<NeedBuild>(*barNode, builder.assets);
        lock->LockBuild = true;
        lock->BuildType = (*need)["BuildType"].Enum<BuildType>();
        lock->NeedLevel = (*need)["NeedLevel"].NonNegativeInt();
        zone->needBuild = lock;
    }
    if (auto group = settings.Find("MultiUnlockZones"))
        for (const DataNode& id : group->Items())
            builder.Resolve(id.String(), id, [zone, id](Node& other) {
                Zone* z = other.GetComponent<Zone>();
                if (!z) id.Fail("'" + id.String() + "' is not a zone");
                zone->MultiUnlockZones.push_back(z);
            });
    AddPresetsAndWalls(*zone, node);
    return zone;
}

const std::initializer_list<std::string_view> kZoneKeys = {
    "WorldType",        "ZoneIndex",        "ZoneVariant", "DefaultUnlocked",  "IsHubZone",
    "IsHubContentZone", "UnlockedAfterHub", "dropAnchor",  "statusBarYOffset", "price",
    "needBuild",        "MultiUnlockZones", "locationName"};

void BuildZoneKind(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kZoneKeys);
    MakeZone<Zone>(node, settings, builder);
}

void BuildPlatfromZone(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kZoneKeys);
    MakeZone<PlatfromZone>(node, settings, builder);
}

// A bridge: planks across the tile along its drop direction, posts on both sides, a phantom preview.
void BuildBridgeZone(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kZoneKeys);
    auto* bridge = MakeZone<BridgeZone>(node, settings, builder);
    bridge->locationName = settings.String("locationName", "island");
    bridge->locationBody->Find("Ground")->GetComponent<Primitive>()->visible = false;
    const glm::vec3 along = -EdgeOf(bridge->dropAnchor);
    const glm::vec3 across(along.z, 0.0f, along.x);
    const glm::vec4 wood(0.58f, 0.41f, 0.24f, 1.0f);
    const glm::vec3 plank = glm::abs(across) * 2.6f + glm::abs(along) * 0.5f + glm::vec3(0, 0.12f, 0);
    for (int i = 0; i < 10; ++i) {
        Node* board = bridge->locationBody->CreateChild("Board" + std::to_string(i));
        board->SetLocalPosition(along * (-2.7f + 0.6f * i) + glm::vec3(0.0f, -0.06f, 0.0f));
        board->AddComponent<Primitive>(PrimitiveShape::Box, plank, wood);
        bridge->boards.push_back(board);
    }
    for (int i = 0; i < 8; ++i) {
        Node* post = bridge->locationBody->CreateChild("Post" + std::to_string(i));
        const float side = i % 2 == 0 ? 1.4f : -1.4f;
        post->SetLocalPosition(along * (-2.4f + 1.6f * (i / 2)) + across * side +
                               glm::vec3(0.0f, 0.4f, 0.0f));
        post->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(0.15f, 0.8f, 0.15f), wood * 0.8f);
        bridge->ralling.push_back(post);
    }
    bridge->phantomBridge = node.CreateChild("PhantomBridge");
    auto* ghost = bridge->phantomBridge->AddComponent<Primitive>(
        PrimitiveShape::Box, glm::abs(across) * 2.6f + glm::abs(along) * 6.0f + glm::vec3(0, 0.05f, 0),
        glm::vec4(0.8f, 0.9f, 1.0f, 0.35f));
    ghost->castShadow = false;
}

}  // namespace

void RegisterZoneKinds() {
    SceneBuilder::RegisterKind("Zone", BuildZoneKind);
    SceneBuilder::RegisterKind("PlatfromZone", BuildPlatfromZone);
    SceneBuilder::RegisterKind("BridgeZone", BuildBridgeZone);
}

}  // namespace eh
