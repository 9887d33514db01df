/*
 * Turns scene settings into finished buildings. RegisterBuildingKinds gives SceneBuilder one
 * function per kind name; a building's function lists the keys it accepts, calls MakeBuild for the
 * shared parts (component, body nodes, upgrade panel, obstacle, name label) and then adds what its
 * own kind needs. MakeBuild has to come first, because the later steps hang nodes on the building
 * and reach its panel through StatusBarBuild. The parts refer to each other by raw pointers and
 * live on nodes below the building's node. Parts that need their references on waking are
 * assembled on an inactive node, which is activated last.
 */
#include <cmath>
#include <string>

#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/buildings/ArmoryBuild.h"
#include "game/buildings/Build.h"
#include "game/buildings/BuildBody.h"
#include "game/buildings/BuildZone.h"
#include "game/buildings/DropPointMachine.h"
#include "game/buildings/EquipmentBuild.h"
#include "game/buildings/FenceBuild.h"
#include "game/buildings/FirePlaceConnector.h"
#include "game/buildings/Fireplace.h"
#include "game/buildings/FireplaceBuild.h"
#include "game/buildings/MainBuild.h"
#include "game/buildings/MainBuildStorageStats.h"
#include "game/buildings/MainStorageBuild.h"
#include "game/buildings/MainStorageUnloading.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/buildings/PickUpResourcesPoint.h"
#include "game/buildings/PortalBuild.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/buildings/StorageEnemiesTarget.h"
#include "game/buildings/UpgradeTriggerPointBuild.h"
#include "game/buildings/WorkbenchBuild.h"
#include "game/buildings/WorkbenchResourceMover.h"
#include "game/buildings/WorkbenchTypes.h"
#include "game/contracts/RewardContainer.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/resources/ResourceStack.h"
#include "game/resources/ResourceStorage.h"
#include "game/world/NavObstacle.h"

namespace eh {

namespace {

// No icon is set here. BuildFireplace and BuildStorage give the first box its icon once MakeBuild
// has returned.
RewardContainer* MakeRewardBox(Node& parent, const char* name, SceneBuilder& builder) {
    auto* box = AddWired<RewardContainer>(*parent.CreateChild(name), builder.assets);
    return box;
}

// The upgrade panel: hit areas, marker with its presence detector, reward boxes.
StatusBarBuild* MakePanel(Build& build, const DataNode& settings, SceneBuilder& builder) {
    Node* barNode = build.GetNode().CreateChild("StatusBar");
    // BuildWorkbench reads the same "panel" key with the same default for
    // statusBarPositionUpgrade, so a change to the default here has to be made there as well.
    barNode->SetLocalPosition(settings.Vec3("panel", {0.0f, 0.0f, -2.6f}));
    auto* bar = AddWired<StatusBarBuild>(*barNode, builder.assets);
    bar->parentBuild = &build;
    bar->scaleContainer = barNode->CreateChild("ScaleContainer");
    // Both names point to one node: whatever scales or hides the scale container does the same to
    // the panel, its buttons and its reward boxes.
    bar->panelContainer = bar->scaleContainer;
    bar->canvasContainer = bar->scaleContainer->CreateChild("Canvas");
    bar->resourceContainer = bar->canvasContainer->CreateChild("Resources");
    // The three hit areas carry the building's node name as a prefix, so a node "Saw" gets
    // "SawBuildArea" and "SawCloseButton". Buildings with different node names therefore never
    // share a hit area name.
    bar->eventTrigger = bar->scaleContainer->CreateChild(build.GetNode().name + "BuildArea");
    bar->closeButton = bar->scaleContainer->CreateChild(build.GetNode().name + "CloseButton");
    bar->adRewardButton = bar->scaleContainer->CreateChild(build.GetNode().name + "AdRewardButton");
    bar->sliderBuild = bar->scaleContainer->CreateChild("Progress");
    bar->FirstRewardContainer = MakeRewardBox(*bar->scaleContainer, "FirstReward", builder);
    bar->SecondRewardContainer = MakeRewardBox(*bar->scaleContainer, "SecondReward", builder);
    // The marker hangs on the bar node and not on the scale container, so it keeps its size and
    // stays visible while the panel itself is shrunk or hidden.
    bar->TriggerZoneContainer = barNode->CreateChild("TriggerZone");
    auto* marker = bar->TriggerZoneContainer->AddComponent<UpgradeTriggerPointBuild>();
    marker->parentBuild = &build;
    bar->upgradeTriggerPoint = marker;
    auto* ring = bar->TriggerZoneContainer->AddComponent<Primitive>(
        PrimitiveShape::Torus, glm::vec3(1.6f, 0.05f, 1.6f), glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    ring->castShadow = false;
    auto* trigger = StatusBarTrigger::Create(*bar->TriggerZoneContainer,
                                             settings.PositiveFloat("triggerRadius", 1.0f), builder.assets);
    bar->StatusBarTrigger = trigger;
    // The link back to the building is set before MakeBuild returns; BuildFireplace and
    // BuildStorage dereference StatusBarBuild straight afterwards without a null check.
    build.StatusBarBuild = bar;
    return bar;
}

// Makes the parts that every kind of building shares; B is the component class to put on the node.
// The caller checks the keys beforehand and sets the fields of its own class on the returned
// pointer. "BuildType" is read without a fallback, while the other settings have one.
template <class B>
B* MakeBuild(Node& node, const DataNode& settings, SceneBuilder& builder) {
    auto* build = AddWired<B>(node, builder.assets);
    build->BuildType = settings["BuildType"].Enum<BuildType>();
    build->WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    build->needZoneVariantForOpen = settings.Enum<ZoneVariant>("needZoneVariantForOpen", ZoneVariant::Tree);
    build->upgradeBody = settings.Bool("upgradeBody", true);
    build->hideBody = settings.Bool("hideBody", true);
    // The body node starts empty. Of the functions here only BuildPortal fills it, with a single
    // fixed template.
    build->buildBody = node.CreateChild("Body");
    build->upgradeParticle = node.CreateChild("UpgradeParticle");
    MakePanel(*build, settings, builder);
    // Agents walk around the building's ground plan (x, z), which the hero's mover does not know.
    // A footprint is [x, height, z]; the default is the ground plan of a first-level body.
    auto* plan = node.AddComponent<NavObstacle>();
    // Without a "footprint" the obstacle keeps the size its own component starts with.
    if (auto footprint = settings.Find("footprint")) plan->size = footprint->PositiveVec3();
    auto* label = AddWired<BuildZone>(*node.CreateChild("BuildZone"), builder.assets);
    // BuildZone::Awake looks the name up by this type, so the type must be in place before the
    // label wakes.
    label->buildType = build->BuildType;
    return build;
}

// The keys read by MakeBuild and MakePanel together. Kinds with settings of their own repeat these
// eight in their own lists, so a new shared key has to be added to each of those lists too, or
// OnlyKeys will not know it there.
const std::initializer_list<std::string_view> kBuildKeys = {
    "BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody",
    "panel",     "footprint", "triggerRadius"};

void BuildPlain(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBuildKeys);
    MakeBuild<Build>(node, settings, builder);
}

// Reads a list of icon names in the order of the settings; a missing key gives an empty list and
// is no error.
std::vector<std::string> IconList(const DataNode& settings, std::string_view key) {
    std::vector<std::string> icons;
    if (auto list = settings.Find(key))
        for (const DataNode& icon : list->Items())
            icons.push_back(icon.String());
    return icons;
}

// What raiders bite at the main building: its volume is only the registry's key (nothing detects
// it), so it stays out of the physics world.
void AddRaidTarget(Node& node, const SharedAssets& assets) {
    Node* place = node.CreateChild("EnemiesTarget");
    Collider* volume = Collider::AddSphere(*place, 2.0f, true);
    // The collider is switched off but not removed, because the target below keeps a pointer to
    // it.
    volume->SetEnabled(false);
    auto* stats = AddWired<MainBuildStorageStats>(*place, assets);
    auto* target = AddWired<StorageEnemiesTarget>(*place, assets);
    target->stats = stats;
    target->volume = volume;
}

// Takes the same settings as a plain building; only the component class differs.
void BuildFence(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBuildKeys);
    MakeBuild<FenceBuild>(node, settings, builder);
}

void BuildArmory(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "armoryRewardicons", "equipmentRewardicons"});
    auto* build = MakeBuild<ArmoryBuild>(node, settings, builder);
    build->armoryRewardicons = IconList(settings, "armoryRewardicons");
    build->equipmentRewardicons = IconList(settings, "equipmentRewardicons");
}

void BuildEquipment(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "mainBuildRewardiconsAxe", "mainBuildRewardiconsPick"});
    auto* build = MakeBuild<EquipmentBuild>(node, settings, builder);
    build->mainBuildRewardiconsAxe = IconList(settings, "mainBuildRewardiconsAxe");
    build->mainBuildRewardiconsPick = IconList(settings, "mainBuildRewardiconsPick");
}

// A portal keeps one body whatever its level: "body" names its template, built once.
void BuildPortal(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "startLevel", "body"});
    auto* build = MakeBuild<PortalBuild>(node, settings, builder);
    build->startLevel = settings.Int("startLevel", 0);
    // The fallback of 0 passes this check, so the error is raised only for a value the settings
    // really contain, and it can point at that key.
    if (build->startLevel < 0) settings["startLevel"].Fail("a portal's start level is not negative");
    // MakeBuild has already read "upgradeBody" from the settings; this overrides it, so a portal
    // keeps its body even if the settings say true.
    build->upgradeBody = false;
    if (auto body = settings.Find("body")) builder.BuildTemplate(body->String(), build->buildBody);
}

// The edge of the heal volume on the ground: a ring of glowing dashes.
void MakeEmberRing(Node& circle, float radius) {
    constexpr int kDashes = 28;
    for (int i = 0; i < kDashes; ++i) {
        // The dashes split the full turn evenly: dash 7 of 28 gets 6.2831853 * 7 / 28 = 1.57
        // radians, a quarter turn, and lands at (0, 0, radius). With a radius of 2.4 the circle is
        // about 15.1 long, so dashes start about 0.54 apart and, being 0.3 long, leave gaps of
        // about 0.24.
        const float angle = 6.2831853f * static_cast<float>(i) / kDashes;
        Node* dash = circle.CreateChild("Ember");
        dash->SetLocalPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        // The yaw follows the angle so that the long z side of the box runs along the circle. The
        // dash at a quarter turn is rotated by 90 degrees and lies along x, which is the direction
        // of the ring at that point.
        dash->SetLocalEulerAngles({0.0f, -glm::degrees(angle), 0.0f});
        auto* ember = dash->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.08f, 0.03f, 0.3f),
                                                    glm::vec4(1.0f, 0.6f, 0.2f, 1.0f));
        ember->emission = 0.7f;
        ember->castShadow = false;
    }
}

// The healing spot: a trigger volume the hero and survivors stand in, with the ring that shows its
// reach, registered under its storage area.
void BuildFireplace(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "healRadius", "ParentStorage"});
    auto* build = MakeBuild<FireplaceBuild>(node, settings, builder);
    if (RewardContainer* first = build->StatusBarBuild->FirstRewardContainer)
        first->icon = "icon_health_regen";
    Node* spot = node.CreateChild("Fireplace");
    spot->SetActive(false);  // wakes with everything set
    spot->layer = Layers::Mine;
    const float radius = settings.PositiveFloat("healRadius", 2.4f);
    // The comparison is strict, so a radius equal to kHealDistance is still accepted. A larger one
    // would show and detect visitors in a place beyond the heal distance.
    if (radius > Fireplace::kHealDistance)
        settings["healRadius"].Fail("the heal volume reaches no farther than the heal distance of 3");
    Collider::AddSphere(*spot, radius, true);
    auto* fireplace = AddWired<Fireplace>(*spot, builder.assets);
    fireplace->MineBuild = build;
    fireplace->ResourceType = ResourceType::None;
    Node* circle = spot->CreateChild("HealCircle");
    circle->SetLocalPosition({0.0f, 0.03f, 0.0f});
    // The ring takes the same radius as the trigger sphere above, so what the player sees matches
    // what is detected. Both must change together.
    MakeEmberRing(*circle, radius);
    // The circle starts hidden; the fireplace holds it through healCircle.
    circle->SetActive(false);
    fireplace->healCircle = circle;
    auto* connector = AddWired<FirePlaceConnector>(*spot, builder.assets);
    connector->ParentStorage = settings.Enum<StorageType>("ParentStorage", StorageType::None);
    connector->Fireplace = fireplace;
    // Activation comes after the connector has its storage type and its fireplace, since both
    // components may use their fields as soon as they wake.
    spot->SetActive(true);
}

void BuildMain(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "mainBuildRewardiconsWalls",
                       "mainBuildRewardiconsGuns"});
    auto* build = MakeBuild<MainBuild>(node, settings, builder);
    build->mainBuildRewardiconsWalls = IconList(settings, "mainBuildRewardiconsWalls");
    build->mainBuildRewardiconsGuns = IconList(settings, "mainBuildRewardiconsGuns");
    AddRaidTarget(node, builder.assets);
}

// Returns a pointer into the holder component, which keeps ownership of the stack. The pointer is
// valid only while that node and its component exist, and MainStorageUnloading keeps it in its
// list.
ResourceStack* MakeStack(Node& parent, const std::string& name, glm::vec3 at) {
    Node* node = parent.CreateChild(name);
    node->SetLocalPosition(at);
    return &node->AddComponent<CountedResourceStackHolder>()->stack;
}

// A storage: the building, its unloading place with one stack per resource and its pick-up step.
void BuildStorage(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "StorageType", "resources", "pickUp"});
    auto* build = MakeBuild<MainStorageBuild>(node, settings, builder);
    // The storage's level raises its capacity; the panel's first box keeps this icon.
    if (RewardContainer* capacity = build->StatusBarBuild->FirstRewardContainer)
        capacity->icon = "icon_capacity";
    Node* place = node.CreateChild("Unloading");
    auto* unloading = AddWired<MainStorageUnloading>(*place, builder.assets);
    unloading->StorageType = settings.Enum<StorageType>("StorageType", StorageType::None);
    unloading->parentBuild = build;
    unloading->MineBuild = build;
    // Stacks stand in a row one unit apart, starting at x = -1 with z = 1: three resources land at
    // -1, 0 and 1, a fourth at 2.
    float x = -1.0f;
    const DataNode resources = settings["resources"];
    // An empty list is refused because the loop below is what gives the unloading place its stacks
    // and its ResourceType.
    if (resources.Size() == 0) resources.Fail("a storage keeps at least one resource");
    for (const DataNode& resource : resources.Items()) {
        const ResourceType type = resource.Enum<ResourceType>();
        unloading->stacks.push_back(
            MainStorageStack{type, MakeStack(*place, "Stack" + resource.String(), {x, 0, 1})});
        // Overwritten on each pass, so the last resource in the list stays. With two resources it
        // ends up as the second, which makes the order in the settings matter.
        unloading->ResourceType = type;
        x += 1.0f;
    }
    Node* pickNode = node.CreateChild("PickUpPoint");
    pickNode->SetLocalPosition(settings.Vec3("pickUp", {2.2f, 0.0f, -1.5f}));
    pickNode->layer = Layers::Presence;
    Collider::AddSphere(*pickNode, 1.0f, true);
    auto* pick = AddWired<PickUpResourcesPoint>(*pickNode, builder.assets);
    // Picking up goes through the unloading place, so the pick-up point needs no stacks of its
    // own.
    pick->mainStorageUnloading = unloading;
    pickNode->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.2f, 0.05f, 1.2f),
                                      glm::vec4(0.35f, 0.75f, 0.95f, 1.0f));
}

// Where pieces go in and products come out: the two ends of the conveyor of the saw and the brick
// press, the mouth and the door of the furnace.
struct MachinePoints {
    // BuildWorkbench turns these two into child nodes of the workbench, so they are measured from
    // the workbench's node and not from the world.
    glm::vec3 load, crafted;
    glm::vec3 moveStart, moveCrafted, moveEnd;  // the piece travelling along the conveyor
};

MachinePoints DefaultMachinePoints(WorkbenchType type) {
    // The furnace has no travelling piece, so its three conveyor points are left at zero.
    if (type == WorkbenchType::MetalMachine) return {{0.0f, 1.75f, 0.35f}, {0.0f, 0.55f, 1.2f}, {}, {}, {}};
    // The conveyor runs along x from -1.45 to 1.45 at a height of 0.86, with the change from raw
    // material to product at x = 0, halfway. Pieces are loaded and taken out 0.09 higher, and the
    // product leaves 0.1 beyond the end.
    return {{-1.45f, 0.95f, 0.55f},
            {1.55f, 0.95f, 0.55f},
            {-1.45f, 0.86f, 0.55f},
            {0.0f, 0.86f, 0.55f},
            {1.45f, 0.86f, 0.55f}};
}

// Starts from the type's defaults and replaces only the points that the settings give. A "mover"
// with nothing but "crafted" moves the middle point and keeps the default start and end.
MachinePoints ReadMachinePoints(const DataNode& settings, WorkbenchType type) {
    MachinePoints points = DefaultMachinePoints(type);
    points.load = settings.Vec3("loadPoint", points.load);
    points.crafted = settings.Vec3("craftedPoint", points.crafted);
    if (auto mover = settings.Find("mover")) {
        mover->OnlyKeys({"start", "crafted", "end"});
        points.moveStart = mover->Vec3("start", points.moveStart);
        points.moveCrafted = mover->Vec3("crafted", points.moveCrafted);
        points.moveEnd = mover->Vec3("end", points.moveEnd);
    }
    return points;
}

// The piece that runs along the conveyor, from the raw material to the product.
WorkbenchResourceMover* MakeResourceMover(Workbench& workbench, const MachinePoints& points,
                                          SceneBuilder& builder) {
    Node* node = workbench.GetNode().CreateChild("ResourceMover");
    node->SetActive(false);  // wakes with everything set
    auto* mover = AddWired<WorkbenchResourceMover>(*node, builder.assets);
    // The input type is asked from the workbench, so BuildResource has to be set and
    // RefreshReceipt called before this runs; BuildWorkbench keeps that order.
    mover->resourceTypeInput = workbench.NeededMaterial();
    mover->resourceTypeOutput = workbench.BuildResource;
    mover->localMovePointStart = points.moveStart;
    mover->localMovePointCrafted = points.moveCrafted;
    mover->localMovePointEnd = points.moveEnd;
    mover->movePivotTransform = node->CreateChild("Pivot");
    node->SetActive(true);
    return mover;
}

// Picks the component class by type and links it to its building. These are added without asset
// wiring; BuildWorkbench calls WireAssets once the type and the product are set.
Workbench* MakeWorkbench(Node& parent, WorkbenchType type, WorkbenchBuild& host) {
    Node* node = parent.CreateChild("Workbench");
    switch (type) {
        case WorkbenchType::BalkMachine: {
            auto* w = node->AddComponent<WorkbenchPlank>();
            w->workbenchBuild = &host;
            // Created here, hidden, because GiveMachineParts later moves this node without
            // checking it for null.
            w->particleWork = node->CreateChild("Shavings");
            w->particleWork->SetActive(false);
            return w;
        }
        case WorkbenchType::MetalMachine: {
            auto* w = node->AddComponent<WorkbenchMetal>();
            w->workbenchBuild = &host;
            return w;
        }
        case WorkbenchType::BrickMachine: {
            auto* w = node->AddComponent<WorkbenchBrick>();
            w->workbenchBuild = &host;
            return w;
        }
    }
    // Reached only for a value outside the three cases. The plain workbench gets no link to the
    // host here.
    return node->AddComponent<Workbench>();
}

// The type's animated parts: the travelling piece of the saw and the press, the saw's shavings at
// the blade.
void GiveMachineParts(Workbench& workbench, const MachinePoints& points, SceneBuilder& builder) {
    if (auto* plank = dynamic_cast<WorkbenchPlank*>(&workbench)) {
        plank->workbenchResourceMover = MakeResourceMover(workbench, points, builder);
        // The shavings sit at the point where the piece turns into the product, by default (0,
        // 0.86, 0.55), so a changed "mover" setting carries them along.
        plank->particleWork->SetLocalPosition(points.moveCrafted);
    } else if (auto* brick = dynamic_cast<WorkbenchBrick*>(&workbench)) {
        brick->workbenchResourceMover = MakeResourceMover(workbench, points, builder);
    }
}

// A workbench pile: room for the most the balance ever allows (input 60, output 50 at the top level),
// laid out beside the machine so that the slots never sink into its body.
ResourceStorage* MakeWorkbenchPile(Node& parent, const std::string& name, glm::vec3 at, glm::vec4 colour) {
    // 3 * 4 * 5 gives 60 places: exactly the input's maximum, and 10 more than the output's 50. If
    // the balance raises either limit, these figures have to grow with it.
    ResourceStorage* pile = ResourceStorage::Create(parent, name, 3, 4, 5);
    pile->GetNode().SetLocalPosition(at);
    pile->useTriggers = false;
    pile->slotColour = colour;
    // The slots already exist when Create returns, so setting slotColour is not enough and their
    // models are recoloured one by one. Slots without a model are skipped.
    for (Node* slot : pile->materialsPoint)
        if (auto* model = slot->GetComponent<Primitive>()) model->color = colour;
    return pile;
}

// Where the hero stands to feed the workbench: a pad with a trigger volume the hero's contact
// trigger reports, registered as a drop target once the player record is loaded.
DropPointMachine* MakeDropPointMachine(Node& parent, Workbench& workbench, Build& build, glm::vec3 at,
                                       SceneBuilder& builder) {
    Node* point = parent.CreateChild("DropPointMachine");
    // The machine's workbench, building and collider are assigned while the node is inactive, so
    // they are set by the time it wakes.
    point->SetActive(false);
    point->SetLocalPosition(at);
    point->layer = Layers::Drop;
    Collider* volume = Collider::AddBox(*point, {1.6f, 2.0f, 1.6f}, true);
    // Raising the centre by 1, half of the height of 2, puts the bottom of the volume at ground
    // level, where the pad lies.
    volume->SetCenter({0.0f, 1.0f, 0.0f});
    auto* machine = AddWired<DropPointMachine>(*point, builder.assets);
    machine->workbench = &workbench;
    machine->build = &build;
    machine->transformCalculationDrop = point;
    machine->tirggerCollider = volume;
    auto* pad = point->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.2f, 0.05f, 1.2f),
                                               glm::vec4(0.95f, 0.7f, 0.3f, 1.0f));
    pad->castShadow = false;
    point->SetActive(true);
    return machine;
}

void BuildWorkbench(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"BuildType", "WorldType", "needZoneVariantForOpen", "upgradeBody", "hideBody", "panel",
                       "footprint", "triggerRadius", "WorkbenchType", "BuildResource", "panelBuilt",
                       "dropPoint", "loadPoint", "craftedPoint", "mover"});
    // The order of steps matters from here on: type and product first, then assets and building,
    // then the receipt, and the animated parts only after that.
    auto* build = MakeBuild<WorkbenchBuild>(node, settings, builder);
    const WorkbenchType type = settings["WorkbenchType"].Enum<WorkbenchType>();
    Workbench* workbench = MakeWorkbench(node, type, *build);
    workbench->WorkbenchType = type;
    workbench->BuildResource = settings["BuildResource"].Enum<ResourceType>();
    WireAssets(*workbench, builder.assets);
    workbench->Build = build;
    Node* sign = workbench->GetNode().CreateChild("NeedsMaterial");
    workbench->NeedsMaterialViewer = AddWired<NeedsMaterialViewer>(*sign, builder.assets);
    const MachinePoints points = ReadMachinePoints(settings, type);
    // Runs once the product, the assets and the building are in place, and before
    // GiveMachineParts, whose travelling piece asks for the needed material.
    workbench->RefreshReceipt();
    workbench->PointLoadResource = workbench->GetNode().CreateChild("LoadPoint");
    workbench->PointLoadResource->SetLocalPosition(points.load);
    workbench->PointCraftedResource = workbench->GetNode().CreateChild("CraftedPoint");
    workbench->PointCraftedResource->SetLocalPosition(points.crafted);
    GiveMachineParts(*workbench, points, builder);
    // The input pile lies on the loading side (negative x) and the output pile on the side where
    // products leave, matching the default conveyor direction.
    workbench->ResourceStorage = MakeWorkbenchPile(workbench->GetNode(), "InputPile", {-2.9f, 0.1f, -0.3f},
                                                   {0.55f, 0.36f, 0.2f, 1.0f});
    workbench->CraftedResourceStorage = MakeWorkbenchPile(workbench->GetNode(), "OutputStack",
                                                          {2.0f, 0.1f, -0.3f}, {0.9f, 0.72f, 0.45f, 1.0f});
    // The drop point hangs on the building's node, while the piles hang on the workbench's node.
    // It is made last because it needs the workbench.
    MakeDropPointMachine(node, *workbench, *build, settings.Vec3("dropPoint", {-2.3f, 0.0f, 1.6f}), builder);
    build->workbench = workbench;
    // The panel has two places: this one equals the position MakePanel has already given it, the
    // next is a second place read from "panelBuilt".
    build->statusBarPositionUpgrade = settings.Vec3("panel", {0.0f, 0.0f, -2.6f});
    build->statusBarPositionBuild = settings.Vec3("panelBuilt", {-2.4f, 0.0f, -1.6f});
    build->pointerTransform = node.CreateChild("Pointer");
    // The pointer lies at the second panel position, 0.02 higher: by default at (-2.4, 0.02,
    // -1.6).
    build->pointerTransform->SetLocalPosition(build->statusBarPositionBuild + glm::vec3(0, 0.02f, 0));
}

// "BuildBody": the root of a building's body template; names the parts a building animates.
// Settings: "RotateObject" and "MeshRendererPlatfrom" (ids of nodes in the template),
// "PlatfromMoveMaterialIndex", "platformStep" (spacing of the platform's slats).
void BuildBuildBody(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"RotateObject", "MeshRendererPlatfrom", "PlatfromMoveMaterialIndex", "platformStep"});
    auto* body = node.AddComponent<BuildBody>();
    body->PlatfromMoveMaterialIndex = settings.Int("PlatfromMoveMaterialIndex", 0);
    // The field's own initial value serves as the fallback, so the default of 0.4 is kept in one
    // place, in BuildBody.
    body->platformStep = settings.Float("platformStep", body->platformStep);
    // The part is looked up by id and delivered through a callback, which holds the raw body
    // pointer, so the body must still exist when it is called. Without the key the pointer stays
    // null; for the platform, ScrollPlatform then returns at once.
    if (auto id = settings.Find("RotateObject"))
        builder.Resolve(id->String(), *id, [body](Node& part) { body->RotateObject = &part; });
    if (auto id = settings.Find("MeshRendererPlatfrom"))
        builder.Resolve(id->String(), *id, [body](Node& part) { body->MeshRendererPlatfrom = &part; });
}

}  // namespace

// Must run before a scene that uses these kinds is built. The strings are the names written in the
// scene data, so renaming one means changing the data too; they need not match the function names,
// as "MainStorageBuild" and BuildStorage show.
void RegisterBuildingKinds() {
    SceneBuilder::RegisterKind("BuildBody", BuildBuildBody);
    SceneBuilder::RegisterKind("Build", BuildPlain);
    SceneBuilder::RegisterKind("MainBuild", BuildMain);
    SceneBuilder::RegisterKind("ArmoryBuild", BuildArmory);
    SceneBuilder::RegisterKind("EquipmentBuild", BuildEquipment);
    SceneBuilder::RegisterKind("FireplaceBuild", BuildFireplace);
    SceneBuilder::RegisterKind("PortalBuild", BuildPortal);
    SceneBuilder::RegisterKind("FenceBuild", BuildFence);
    SceneBuilder::RegisterKind("MainStorageBuild", BuildStorage);
    SceneBuilder::RegisterKind("WorkbenchBuild", BuildWorkbench);
}

}  // namespace eh
