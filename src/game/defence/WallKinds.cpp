#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/contracts/IHealthBar.h"
#include "game/contracts/StatusBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/defence/AdditionalGates.h"
#include "game/defence/AutoGun.h"
#include "game/defence/CampWall.h"
#include "game/defence/DefenceKinds.h"
#include "game/defence/Fence.h"
#include "game/defence/FenceRepairer.h"
#include "game/defence/FenceStats.h"
#include "game/defence/GatesCore.h"
#include "game/defence/MainGates.h"
#include "game/defence/StatusBarFence.h"
#include "game/defence/Tower.h"

namespace eh {

namespace {

// A side of the camp's square: where it runs, which way is out, and its yaw (local x along the side,
// local z outward).
struct WallSide {
    const char* name;
    glm::vec3 outward;
    float yaw;
};
constexpr std::array<WallSide, 4> kSides{{{"North", {0, 0, 1}, 0.0f},
                                          {"East", {1, 0, 0}, 90.0f},
                                          {"South", {0, 0, -1}, 180.0f},
                                          {"West", {-1, 0, 0}, 270.0f}}};

// How far beyond the wall's strip of the mesh a monster stands to bite a section.
constexpr float kBiteStandOff = 0.4f;

// A stretch of a side: a fence section or a gate, its middle and its length along the side.
struct WallSegment {
    const WallSide* side;
    glm::vec3 centre;
    float length;
    bool gate;
    int tile;
};

struct WallLayout {
    float half = 9.0f;  // the square runs from -half to half on both axes
    // Each side runs along this many of the zones' tiles; a tile edge holds two sections, or a gate in
    // its middle with a short section on either side, so every section faces one outer tile.
    int tilesPerSide = 3;
    float gateWidth = 3.6f;
    float thickness = 0.4f;
    float height = 1.6f;
    // The wall's strip of the navigation mesh lies on the outer zone's side, from just inside the
    // wall's inner face: the hub's own ground stays the hub's, and a locked outer zone closes it.
    float navThickness = 0.8f;
    float navInside = 0.1f;
    // The fence models' own length; a section stretches its model to its slot.
    float modelLength = 3.6f;
    bool fenceMultiTargeting = false;
    float TileLength() const { return 2.0f * half / static_cast<float>(tilesPerSide); }
    // The point `offset` along a side from its start, counted along the side's local x.
    glm::vec3 AlongSide(const WallSide& side, float offset) const {
        const glm::vec3 along(side.outward.z, 0.0f, -side.outward.x);
        return side.outward * half + along * (offset - half);
    }
    // A side's segments from its start: per tile two sections, or section, gate, section.
    std::vector<WallSegment> Segments(const WallSide& side, const std::vector<int>& gateTiles) const {
        std::vector<WallSegment> segments;
        const float tile = TileLength();
        for (int t = 0; t < tilesPerSide; ++t) {
            const float start = tile * static_cast<float>(t);
            auto add = [&](float from, float length, bool gate) {
                segments.push_back({&side, AlongSide(side, start + from + 0.5f * length), length, gate, t});
            };
            if (std::find(gateTiles.begin(), gateTiles.end(), t) != gateTiles.end()) {
                const float flank = 0.5f * (tile - gateWidth);
                add(0.0f, flank, false);
                add(flank, gateWidth, true);
                add(flank + gateWidth, flank, false);
            } else {
                add(0.0f, 0.5f * tile, false);
                add(0.5f * tile, 0.5f * tile, false);
            }
        }
        return segments;
    }
    NavBox NavBoxAt(const WallSegment& segment) const {
        const bool alongX = segment.side->outward.x == 0.0f;
        const glm::vec3 size = alongX ? glm::vec3(segment.length, height, navThickness)
                                      : glm::vec3(navThickness, height, segment.length);
        const glm::vec3 middle = segment.centre + segment.side->outward * (0.5f * navThickness - navInside);
        return NavBox{middle + glm::vec3(0.0f, 0.5f * height, 0.0f), size, 0.0f};
    }
};

const WallSide& SideNamed(const DataNode& where) {
    const std::string name = where.String();
    for (const WallSide& side : kSides)
        if (name == side.name) return side;
    where.Fail("a side is North, East, South or West");
    return kSides[0];
}

Node* PlaceOnWall(Node& parent, const std::string& name, const WallSide& side, const glm::vec3& at) {
    Node* node = parent.CreateChild(name);
    node->SetLocalPosition(at);
    node->SetLocalEulerAngles({0.0f, side.yaw, 0.0f});
    return node;
}

std::vector<std::string> Names(const DataNode& list) {
    std::vector<std::string> names;
    for (const DataNode& item : list.Items())
        names.push_back(item.String());
    return names;
}

void GiveHealthBar(HeroStats& stats, Node& node, SceneBuilder& builder, float height) {
    Node* barHolder = node.CreateChild("HealthBarHolder");
    barHolder->SetLocalPosition({0.0f, height, 0.0f});
    builder.BuildTemplate("walls/health_bar", barHolder);
    stats.healthBar = barHolder->GetComponentInChildren<IHealthBar>(true);
    stats.HealthCircleTransform = nullptr;
}

Fence* MakeFence(Node& wallNode, MainGates& gates, const WallLayout& layout, const WallSegment& segment,
                 int index, const DataNode& settings, SceneBuilder& builder) {
    Node* node = PlaceOnWall(wallNode, "Fence" + std::to_string(index), *segment.side, segment.centre);
    node->tag = Tags::Wall();
    node->layer = Layers::Default;
    auto* fence = AddWired<Fence>(*node, builder.assets);
    fence->FenceType = static_cast<FenceType>(index);
    fence->gates = &gates;
    fence->navBox = layout.NavBoxAt(segment);
    Node* models = node->CreateChild("Models");
    models->SetLocalScale({segment.length / layout.modelLength, 1.0f, 1.0f});
    fence->multiTargeting = layout.fenceMultiTargeting;
    for (const std::string& model : Names(settings["fenceModels"])) {
        Node* holder = models->CreateChild("Level" + std::to_string(fence->fenceModels.size()));
        builder.BuildTemplate(model, holder);
        fence->fenceModels.push_back(holder);
    }
    fence->destructedFenceModel = models->CreateChild("Broken");
    builder.BuildTemplate(settings["destructedFenceModel"].String(), fence->destructedFenceModel);
    fence->destructedFenceModel->SetActive(false);
    Node* solid = node->CreateChild("Solid");
    solid->layer = Layers::Obstacle;
    solid->SetLocalPosition({0.0f, 0.5f * layout.height, 0.0f});
    fence->solidCollider =
        Collider::AddBox(*solid, {segment.length + layout.thickness, layout.height, layout.thickness}, false);
    // What monsters bite: a volume a little wider than the section, so they reach it from outside.
    Node* target = node->CreateChild("Target");
    target->tag = Tags::Wall();
    target->SetLocalPosition({0.0f, 0.5f * layout.height, 0.0f});
    fence->targetCollider = Collider::AddBox(*target, {segment.length, layout.height, 1.2f}, true);
    Node* bitePoint = node->CreateChild("BitePoint");
    bitePoint->tag = Tags::Wall();
    bitePoint->SetLocalPosition({0.0f, 0.0f, layout.navThickness - layout.navInside + kBiteStandOff});
    fence->bitePoint = bitePoint;
    auto* stats = AddWired<FenceStats>(*node, builder.assets);
    stats->fence = fence;
    fence->fenceStats = stats;
    GiveHealthBar(*stats, *node, builder, layout.height + 0.8f);
    gates.childFences.push_back(fence);
    return fence;
}

template <class G>
G* MakeGates(Node& wallNode, const WallLayout& layout, const WallSegment& segment, const DataNode& settings,
             SceneBuilder& builder) {
    Node* node = PlaceOnWall(wallNode, settings["name"].String(), *segment.side, segment.centre);
    auto* gates = AddWired<G>(*node, builder.assets);
    gates->BuildType = settings["BuildType"].Enum<BuildType>();
    gates->WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    gates->hideBody = false;
    // The body sits in a holder the wall hides while the hub zone behind the gate is locked (the
    // building itself shows its body whenever its level changes).
    gates->buildBody = node->CreateChild("Look")->CreateChild("Body");
    gates->upgradeParticle = node->CreateChild("UpgradeParticle");
    Node* coreNode = node->CreateChild("GatesCore");
    coreNode->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});  // its right points out of the camp
    coreNode->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* core = AddWired<GatesCore>(*coreNode, builder.assets);
    core->gates = gates;
    core->sphereTrigger = Collider::AddSphere(*coreNode, settings.PositiveFloat("triggerRadius", 3.0f), true);
    core->passage = layout.NavBoxAt(segment);
    gates->gatesCore = core;
    return gates;
}

Tower* MakeTower(Node& wallNode, const glm::vec3& at, int index, const DataNode& settings,
                 SceneBuilder& builder) {
    Node* node = wallNode.CreateChild("Tower" + std::to_string(index));
    node->SetLocalPosition(at);
    auto* tower = AddWired<Tower>(*node, builder.assets);
    for (const std::string& body : Names(settings["towerBodies"])) {
        Node* holder = node->CreateChild("Level" + std::to_string(tower->towersBody.size()));
        builder.BuildTemplate(body, holder);
        tower->towersBody.push_back(holder);
    }
    for (const DataNode& offset : settings["levelGunOffsets"].Items())
        tower->levelGunOffsets.push_back(offset.NonNegativeFloat());
    tower->gunBody = node->CreateChild("GunPoint");
    if (auto gunSettings = settings.Find("towerGun")) {
        AutoGun* gun = BuildAutoGun(*tower->gunBody->CreateChild("AutoGun"), *gunSettings, builder);
        gun->towerLevel = [tower] { return tower->TowerLevel; };
        tower->SetGunLevel = [tower, gun](int) { gun->ShootDamage = tower->ShootDamage; };
    }
    Node* solid = node->CreateChild("Solid");
    solid->layer = Layers::Obstacle;
    solid->SetLocalPosition({0.0f, 1.0f, 0.0f});
    Collider::AddBox(*solid, {1.2f, 2.0f, 1.2f}, false);
    return tower;
}

// The repair point inside the camp: a pad the hero stands on to pay for broken sections.
Node* MakeRepairer(Node& wallNode, MainGates& gates, const DataNode& settings, SceneBuilder& builder) {
    Node* node = wallNode.CreateChild("FenceRepairer");
    node->SetLocalPosition(settings.Vec3("repairPoint", {0.0f, 0.0f, 0.0f}));
    node->layer = Layers::Drop;
    auto* repairer = AddWired<FenceRepairer>(*node, builder.assets);
    repairer->gates = &gates;
    repairer->dropCollider = Collider::AddSphere(*node, 1.9f, true);
    Node* barNode = node->CreateChild("StatusBar");
    auto* bar = AddWired<StatusBar>(*barNode, builder.assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    repairer->statusBarBuild = bar;
    for (const DataNode& level : settings["repairPrice"].Items()) {
        BuildUpgradeResources price;
        for (const std::string& key : level.Keys()) {
            ResourceType type{};
            if (!TryParse(key, type)) level[key].Fail("unknown resource '" + key + "'");
            price.inventoryItems.emplace_back(type, level[key].PositiveInt());
        }
        repairer->buildUpgradeRepair.push_back(std::move(price));
    }
    auto* pad = node->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.3f, 0.05f, 1.3f),
                                              glm::vec4(0.85f, 0.35f, 0.25f, 1.0f));
    pad->castShadow = false;
    return node;
}

// The sign by a section that repairs the whole wall for the price of its damage.
void MakeFenceSign(Fence& fence, SceneBuilder& builder) {
    Node* node = fence.GetNode().CreateChild("RepairSign");
    node->SetLocalPosition({0.0f, 0.0f, -1.6f});
    auto* sign = AddWired<StatusBarFence>(*node, builder.assets);
    sign->fence = &fence;
    sign->scaleContainer = node->CreateChild("ScaleContainer");
    sign->eventTrigger = sign->scaleContainer->CreateChild(fence.GetNode().name + "RepairButton");
    auto* board = sign->eventTrigger->AddComponent<Primitive>(
        PrimitiveShape::Box, glm::vec3(0.5f, 0.3f, 0.05f), glm::vec4(0.95f, 0.8f, 0.3f, 1.0f));
    board->castShadow = false;
    sign->eventTrigger->SetLocalPosition({0.0f, 0.6f, 0.0f});
}

// "CampWall": the wall around the hub. Each side of the square from -half to half runs along
// tilesPerSide tiles; a tile edge with a gate has it in its middle between two short sections, every
// other edge two sections (FenceType First, Second, ... from the north side's west end, clockwise);
// towers stand on the corners.
// Settings: "half", "tilesPerSide", "gateWidth", "gates" (each {"name", "kind": MainGates |
// AdditionalGates, "BuildType", "side", "tile", "triggerRadius"}), "fenceModels" (templates, one per
// gates level), "destructedFenceModel", "modelLength" (the fence models' length, stretched to a
// section), "fenceMultiTargeting" (whether several monsters may bite one section), "towerBodies",
// "towerGun" (the settings of the "AutoGun" kind for the gun on every tower), "levelGunOffsets",
// "repairPoint", "repairPrice".
void BuildCampWall(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"half", "tilesPerSide", "gateWidth", "gates", "fenceModels", "destructedFenceModel",
                       "modelLength", "fenceMultiTargeting", "towerBodies", "towerGun", "levelGunOffsets",
                       "repairPoint", "repairPrice"});
    WallLayout layout;
    layout.half = settings.PositiveFloat("half", layout.half);
    layout.tilesPerSide = settings.PositiveInt("tilesPerSide", layout.tilesPerSide);
    layout.gateWidth = settings.PositiveFloat("gateWidth", layout.gateWidth);
    if (layout.gateWidth >= layout.TileLength())
        settings["gateWidth"].Fail("a gate must be narrower than a tile");
    layout.modelLength = settings.PositiveFloat("modelLength", layout.modelLength);
    layout.fenceMultiTargeting = settings.Bool("fenceMultiTargeting", layout.fenceMultiTargeting);
    auto* wall = node.AddComponent<CampWall>();
    auto inside = [&](const glm::vec3& p) { return p * ((layout.half - 0.5f) / layout.half); };

    // Which tiles of each side hold a gate, and the gates' settings in the same order.
    std::array<std::vector<int>, kSides.size()> gateTiles;
    const auto gateNodes = settings["gates"].Items();
    std::vector<std::pair<std::pair<std::size_t, int>, const DataNode*>> gateAt;
    for (const DataNode& gate : gateNodes) {
        gate.OnlyKeys({"name", "kind", "BuildType", "WorldType", "side", "tile", "triggerRadius"});
        const std::size_t side = static_cast<std::size_t>(&SideNamed(gate["side"]) - kSides.data());
        const int tile = gate["tile"].NonNegativeInt();
        if (tile >= layout.tilesPerSide) gate["tile"].Fail("the side has fewer tiles");
        if (std::find(gateTiles[side].begin(), gateTiles[side].end(), tile) != gateTiles[side].end())
            gate["tile"].Fail("that tile already has a gate");
        gateTiles[side].push_back(tile);
        gateAt.push_back({{side, tile}, &gate});
    }
    MainGates* main = nullptr;
    std::vector<AdditionalGates*> additional;
    std::vector<WallSegment> sections;
    for (std::size_t s = 0; s < kSides.size(); ++s)
        for (const WallSegment& segment : layout.Segments(kSides[s], gateTiles[s])) {
            if (!segment.gate) {
                sections.push_back(segment);
                continue;
            }
            const DataNode& gate = *std::find_if(gateAt.begin(), gateAt.end(), [&](const auto& g) {
                                        return g.first == std::make_pair(s, segment.tile);
                                    })->second;
            const std::string kind = gate["kind"].String();
            if (kind == "MainGates") {
                if (main) gate["kind"].Fail("the wall has one main gates");
                main = MakeGates<MainGates>(node, layout, segment, gate, builder);
            } else if (kind == "AdditionalGates") {
                additional.push_back(MakeGates<AdditionalGates>(node, layout, segment, gate, builder));
            } else {
                gate["kind"].Fail("a gate is MainGates or AdditionalGates");
            }
        }
    if (!main) settings["gates"].Fail("the wall needs its main gates");
    for (AdditionalGates* gates : additional)
        gates->mainGates = main;
    auto showWithZone = [&](const Gates& gates) {
        wall->pieces.push_back({gates.buildBody->Parent(), inside(gates.GetNode().LocalPosition())});
    };
    showWithZone(*main);
    for (const AdditionalGates* gates : additional)
        showWithZone(*gates);

    if (sections.size() > 30) settings["tilesPerSide"].Fail("a wall holds at most 30 fence sections");
    int index = 0;
    for (const WallSegment& segment : sections) {
        Fence* fence = MakeFence(node, *main, layout, segment, index++, settings, builder);
        MakeFenceSign(*fence, builder);
        wall->pieces.push_back({&fence->GetNode(), inside(fence->GetNode().LocalPosition())});
    }
    const float h = layout.half;
    const std::array<glm::vec3, 4> corners{{{-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}}};
    for (int i = 0; i < 4; ++i) {
        Tower* tower = MakeTower(node, corners[i], i, settings, builder);
        main->childTowers.push_back(tower);
        wall->pieces.push_back({&tower->GetNode(), inside(corners[i])});
    }
    // The repair point shows with the hub zone it stands on, like the wall's pieces.
    Node* repairer = MakeRepairer(node, *main, settings, builder);
    wall->pieces.push_back({repairer, repairer->LocalPosition()});
}

}  // namespace

void RegisterWallKinds() {
    SceneBuilder::RegisterKind("CampWall", BuildCampWall);
}

}  // namespace eh
