// Scene kinds of the artifact boxes: "ArtifactBox", "ArtifactBoxQuest", "ArtifactBoxMonsters",
// "ArtifactBoxPuzzle", "ArtifactBoxRoots", and "KeyBoxButton" (a floor button of a puzzle box,
// authored as a child of its box).
//
// Box settings: "boxIndex" (its save key), "WorldType", "price" and "reward" ({"Wood": 50, ...}),
// "HideAfterOpen", "totalCountMetricSend", "unlockedZones" (ids of the zones it hides),
// "triggerRadius"; a quest box adds "TargetQuest", a puzzle box "code" ([3, 1, 2]), a roots box
// "rootsHealth" and "rootPieces". A guarded box's guards are its "EnemyIdler" children. A child
// named "OpenBoxEffect" (a "SceneEffect") is played when the box opens.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/enemies/Enemy.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/ArtifactBoxMonsters.h"
#include "game/quests/ArtifactBoxPuzzle.h"
#include "game/quests/ArtifactBoxQuest.h"
#include "game/quests/ArtifactBoxRoots.h"
#include "game/quests/BoxRoots.h"
#include "game/quests/KeyBoxButton.h"
#include "game/quests/KeyBoxUI.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/quests/KeyBoxUIMonsters.h"
#include "game/quests/KeyBoxUIPuzzle.h"
#include "game/quests/KeyBoxUIQuest.h"
#include "game/quests/KeyBoxUIRoots.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xFFE27A has the bytes 255, 226 and
// 122, which give about 1.0, 0.886 and 0.478.
glm::vec4 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// The colours that tell the five chests apart.
struct ChestLook {
    // Used for the body and the top of the lid.
    glm::vec4 wood;
    // Used for the bands and also for the lock plate.
    glm::vec4 bands;
};

// Looks on the node itself, so pass the part that AddPrimitivePart returned and not its parent.
Primitive* PartOf(Node& node) {
    return node.GetComponent<Primitive>();
}

// A chest facing +z: body, bands, lock plate and a lid hinged at the back edge.
void BuildChestBody(ArtifactBox& box, const ChestLook& look) {
    // Fills in bodyContainer, lid and particleOpened. The builders must call this before they add
    // key signs, spikes or gems, which hang on those nodes.
    Node& node = box.GetNode();
    Node* body = node.CreateChild("Body");
    box.bodyContainer = body;
    AddPrimitivePart(*body, "Chest", PrimitiveShape::Box, {0, 0.35f, 0}, {1.2f, 0.7f, 0.8f}, look.wood);
    // The bands are 0.02 taller and deeper than the body, so their faces stand clear of the wood
    // instead of lying in the same plane and flickering.
    for (float x : {-0.42f, 0.42f})
        AddPrimitivePart(*body, "Band", PrimitiveShape::Box, {x, 0.36f, 0}, {0.1f, 0.72f, 0.82f}, look.bands);
    AddPrimitivePart(*body, "Lock", PrimitiveShape::Box, {0, 0.55f, 0.42f}, {0.2f, 0.24f, 0.06f}, look.bands);
    Node* lid = body->CreateChild("Lid");
    // This node is the hinge, at the top of the body (0.7) and at its back edge (half of the 0.8
    // depth). OpenBoxAnimation turns it, so the lid parts sit 0.4 forward of it to cover the body
    // when closed.
    lid->SetLocalPosition({0, 0.7f, -0.4f});
    box.lid = lid;
    AddPrimitivePart(*lid, "Top", PrimitiveShape::Box, {0, 0.13f, 0.4f}, {1.24f, 0.26f, 0.84f}, look.wood);
    for (float x : {-0.42f, 0.42f})
        AddPrimitivePart(*lid, "Band", PrimitiveShape::Box, {x, 0.14f, 0.4f}, {0.1f, 0.28f, 0.86f},
                         look.bands);
    Node* solid = node.CreateChild("Solid");
    solid->layer = Layers::MineBody;
    // One box from the ground to a height of 1.0 covers the closed chest, whose lid ends at 0.7 +
    // 0.26 = 0.96.
    Collider::AddBox(*solid, {1.2f, 1.0f, 0.8f}, false)->SetCenter({0, 0.5f, 0});

    Node* glow = node.CreateChild("ReadyGlow");
    auto* disc = AddPrimitivePart(*glow, "Disc", PrimitiveShape::Cylinder, {0, 0.02f, 0}, {2.0f, 0.03f, 2.0f},
                                  Hex(0xFFE27A));
    PartOf(*disc)->emission = 0.9f;
    PartOf(*disc)->castShadow = false;
    box.particleOpened = glow;
    // Starts dark; ArtifactBox::UpdateStatus switches it on once the box is ready to open.
    glow->SetActive(false);
}

void AddQuestMarks(Node& body) {
    // A golden key floats over the chest: this one needs a key.
    Node* key = body.CreateChild("KeySign");
    // High enough to clear the closed lid. As a child of the body, the key shakes, shrinks and
    // disappears together with it.
    key->SetLocalPosition({0, 1.55f, 0});
    const glm::vec4 gold = Hex(0xF2C230);
    AddPrimitivePart(*key, "Bow", PrimitiveShape::Torus, {-0.22f, 0, 0}, {0.3f, 0.08f, 0.3f}, gold)
        ->SetLocalEulerAngles({90, 0, 0});
    AddPrimitivePart(*key, "Shaft", PrimitiveShape::Box, {0.12f, 0, 0}, {0.4f, 0.06f, 0.06f}, gold);
    AddPrimitivePart(*key, "Bit", PrimitiveShape::Box, {0.27f, -0.07f, 0}, {0.06f, 0.14f, 0.06f}, gold);
    // Found by the name given to the ring above, so the two strings must stay the same.
    PartOf(*key->Find("Bow"))->emission = 0.5f;
}

void AddSpikes(Node& lid) {
    // The spikes belong to the lid and swing with it. Their z of 0.4 is the middle of the lid as
    // measured from the hinge.
    for (float x : {-0.4f, 0.0f, 0.4f})
        AddPrimitivePart(lid, "Spike", PrimitiveShape::Cone, {x, 0.4f, 0.4f}, {0.16f, 0.3f, 0.16f},
                         Hex(0xC8C8C8));
}

void AddGems(Node& body) {
    for (float x : {-0.25f, 0.25f}) {
        // The front of the body is at z 0.4, so a gem centred at 0.42 is partly sunk into the
        // wood.
        Node* gem = AddPrimitivePart(body, "Gem", PrimitiveShape::Sphere, {x, 0.35f, 0.42f}, glm::vec3(0.14f),
                                     Hex(0x40D8E8));
        PartOf(*gem)->emission = 0.6f;
    }
}

std::vector<BoxContent> ReadContents(const DataNode& settings, const char* key) {
    std::vector<BoxContent> lines;
    const auto list = settings.Find(key);
    // A missing key gives an empty list and is no error here; the caller decides whether the list
    // is required.
    if (!list) return lines;
    for (const std::string& name : list->Keys()) {
        ResourceType type;
        // None is a name that can be parsed but not a resource that can be paid or given, so it is
        // refused like an unknown one.
        if (!TryParse(name, type) || type == ResourceType::None)
            (*list)[name].Fail("unknown resource '" + name + "'");
        const int count = (*list)[name].Int();
        if (count <= 0) (*list)[name].Fail("a count must be positive");
        lines.push_back({type, count});
    }
    return lines;
}

// The panel over the box, its presence area on the ground and its open button.
template <class Panel>
Panel* BuildPanel(ArtifactBox& box, const DataNode& settings, SceneBuilder& builder) {
    // The template argument picks the panel class for the kind of box. Panel and box end up
    // pointing at each other: the panel through artifactBox, the box through keyBoxUI, without
    // which UpdateStatus does nothing.
    Node& node = box.GetNode();
    Node* panelNode = node.CreateChild("KeyBoxUI");
    panelNode->SetLocalPosition({0, 1.2f, 0});
    auto* panel = AddWired<Panel>(*panelNode, builder.assets);
    panel->artifactBox = &box;
    panel->UIContainer = panelNode->CreateChild("Container");
    // The box's name is part of the button's name, so that buttons of differently named boxes can
    // be told apart.
    Node* buttonNode = panelNode->CreateChild(node.name + "OpenButton");
    buttonNode->SetLocalPosition({0, -0.75f, 0});
    panel->UIButton = buttonNode->AddComponent<KeyBoxUIButton>();
    // A child of the box and not of the panel, because the panel is raised by 1.2 and the area
    // belongs at the box's own height.
    Node* area = node.CreateChild("TriggerZone");
    panel->statusBarTrigger =
        StatusBarTrigger::Create(*area, settings.PositiveFloat("triggerRadius", 1.6f), builder.assets);
    box.keyBoxUI = panel;
    return panel;
}

void ReadBoxSettings(ArtifactBox& box, const DataNode& settings, SceneBuilder& builder) {
    WireAssets(box, builder.assets);
    // Together with WorldType this selects the saved record, so two boxes of one world must not
    // share an index or they would open as one.
    box.boxIndex = settings["boxIndex"].NonNegativeInt();
    box.WorldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    box.HideAfterOpen = settings.Bool("HideAfterOpen", false);
    box.totalCountMetricSend = settings.Bool("totalCountMetricSend", false);
    box.BoxUnlockResources = ReadContents(settings, "price");
    box.boxContents = ReadContents(settings, "reward");
    // The reward is required for every kind, while the price is checked only by the plain box,
    // whose condition depends on it.
    if (box.boxContents.empty()) settings.Fail("a box needs a \"reward\"");
    if (auto effect = box.GetNode().Find("OpenBoxEffect")) box.particleOpenBox = effect;
    if (auto zones = settings.Find("unlockedZones"))
        for (const DataNode& id : zones->Items())
            builder.Resolve(id.String(), id, [&box, id](Node& other) {
                // The callback may run after the loop has moved on, so it holds its own copy of
                // the id. The box is held by reference, which is to the component and not to a
                // local variable.
                Zone* zone = other.GetComponent<Zone>();
                if (!zone) id.Fail("'" + id.String() + "' is not a zone");
                box.AddUnlockedZone(zone);
            });
    // The box stands in the scenery of the zone below it, so it shows and wakes with that zone.
    ArtifactBox* moved = &box;
    // Waits for the finished scene, because both the location above the box and the zones under it
    // have to exist before they can be searched.
    builder.AfterBuild([moved] {
        Node& n = moved->GetNode();
        LocationZones* location = n.GetComponentInParent<LocationZones>();
        if (!location) return;
        const glm::vec3 p = n.Position();
        // The location lists its zones only after this step, so they are looked up here.
        for (Zone* zone : location->GetNode().GetComponentsInChildren<Zone>(true)) {
            const glm::vec3 c = zone->GetNode().Position();
            // Only the ground plane counts, not height. A box at x 2, z -1 belongs to a zone
            // centred on 0, 0, but not to one centred on x -1.5, which is 3.5 away.
            if (std::abs(p.x - c.x) > 3.0f || std::abs(p.z - c.z) > 3.0f) continue;
            // A box already placed somewhere under the zone keeps its parent.
            if (zone->EnviromentContainer && !n.IsChildOf(&zone->GetNode()))
                n.SetParent(zone->EnviromentContainer, true);
            // The first zone in range ends the search, even when the box was not moved.
            return;
        }
    });
}

// The keys shared by all five boxes. A setting newly read in ReadBoxSettings or BuildPanel has to
// be listed here too, or OnlyKeys will not know it.
const std::initializer_list<std::string_view> kBoxKeys = {
    "boxIndex", "WorldType", "HideAfterOpen", "totalCountMetricSend",
    "price",    "reward",    "unlockedZones", "triggerRadius"};

void BuildPlainBox(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBoxKeys);
    auto* box = node.AddComponent<ArtifactBox>();
    ReadBoxSettings(*box, settings, builder);
    // HoldsPrice is true for an empty price, so without this check the box would be ready from the
    // start.
    if (box->BoxUnlockResources.empty()) settings.Fail("a priced box needs a \"price\"");
    BuildChestBody(*box, {Hex(0x8B5A2B), Hex(0xE0B040)});
    BuildPanel<KeyBoxUI>(*box, settings, builder);
}

void BuildQuestBox(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBoxKeys, {"TargetQuest"});
    auto* box = node.AddComponent<ArtifactBoxQuest>();
    ReadBoxSettings(*box, settings, builder);
    box->TargetQuest = settings["TargetQuest"].Enum<QuestType>();
    BuildChestBody(*box, {Hex(0x2E4A8C), Hex(0xF2C230)});
    AddQuestMarks(*box->bodyContainer);
    BuildPanel<KeyBoxUIQuest>(*box, settings, builder);
}

void BuildMonstersBox(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBoxKeys);
    auto* box = node.AddComponent<ArtifactBoxMonsters>();
    ReadBoxSettings(*box, settings, builder);
    // The guards are collected right here, so the box's children must already be built when this
    // runs.
    box->Enemies = node.GetComponentsInChildren<Enemy>(true);
    // With no guards, zero down out of zero would meet the condition at once.
    if (box->Enemies.empty()) settings.Fail("a guarded box needs \"EnemyIdler\" children");
    BuildChestBody(*box, {Hex(0x45454D), Hex(0xB03030)});
    AddSpikes(*box->lid);
    BuildPanel<KeyBoxUIMonsters>(*box, settings, builder);
}

void BuildPuzzleBox(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBoxKeys, {"code"});
    auto* box = node.AddComponent<ArtifactBoxPuzzle>();
    ReadBoxSettings(*box, settings, builder);
    BuildChestBody(*box, {Hex(0x8C8C90), Hex(0x4FC3D0)});
    AddGems(*box->bodyContainer);
    auto* panel = BuildPanel<KeyBoxUIPuzzle>(*box, settings, builder);
    // One entry for each number, in the order of the code: [3, 1, 2] gives three entries starting
    // with 3.
    for (const DataNode& digit : settings["code"].Items())
        panel->NumericChests.push_back({digit.NonNegativeInt(), "", false});
    if (panel->NumericChests.empty()) settings["code"].Fail("a code needs at least one number");
    std::vector<KeyBoxButton*> buttons = node.GetComponentsInChildren<KeyBoxButton>(true);
    // Each number needs a floor button, or the code could not be entered. Buttons 1 and 2 with the
    // code [3, 1, 2] fail at 3, while [1, 1] needs just one button numbered 1.
    for (const NumericChest& entry : panel->NumericChests) {
        bool found = false;
        for (const KeyBoxButton* b : buttons)
            found = found || b->ButtonNumber == entry.Number;
        if (!found) settings["code"].Fail("no floor button has the number " + std::to_string(entry.Number));
    }
    // Buttons whose number is not in the code are linked to the box as well.
    for (KeyBoxButton* button : buttons)
        button->parentArtifactBox = box;
}

void BuildRootsBox(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys(kBoxKeys, {"rootsHealth", "rootPieces"});
    auto* box = node.AddComponent<ArtifactBoxRoots>();
    ReadBoxSettings(*box, settings, builder);
    BuildChestBody(*box, {Hex(0x5E7D3A), Hex(0x6B4A2A)});

    Node* rootsNode = node.CreateChild(node.name + "Roots");
    rootsNode->tag = Tags::Mine();
    rootsNode->layer = Layers::Mine;
    auto* roots = AddWired<BoxRoots>(*rootsNode, builder.assets);
    roots->ResourceType = ResourceType::Wood;
    // Both values start equal, so the roots begin at full health.
    roots->fullHealth = roots->health = settings.PositiveInt("rootsHealth", 6);
    roots->mineCollider = Collider::AddSphere(*rootsNode, 1.3f, true);
    Node* body = rootsNode->CreateChild("Body");
    roots->bodyContainer = body;
    const int pieces = settings.PositiveInt("rootPieces", 6);
    for (int i = 0; i < pieces; ++i) {
        // Spreads the pieces evenly over a full turn. With 6 pieces, piece 1 is at 60 degrees and
        // stands at x 0.375, z 0.52. The ring is wider than deep, like the chest.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(pieces);
        Node* root = body->CreateChild("Root");
        root->SetLocalPosition({0.75f * std::cos(angle), 0.35f, 0.6f * std::sin(angle)});
        root->SetLocalEulerAngles({0, -glm::degrees(angle), 55});
        AddPrimitivePart(*root, "Arch", PrimitiveShape::Capsule, {0, 0, 0}, {0.16f, 1.0f, 0.16f},
                         Hex(0x6E4B2A));
        roots->treeElements.push_back(root);
    }
    // Gives the box its roots before the panel for this kind is built.
    box->BoxRoots = roots;
    BuildPanel<KeyBoxUIRoots>(*box, settings, builder);
}

void BuildKeyBoxButton(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"ButtonNumber"});
    // The button does not know its box yet; BuildPuzzleBox finds it among the children and sets
    // parentArtifactBox.
    auto* button = AddWired<KeyBoxButton>(node, builder.assets);
    button->ButtonNumber = settings["ButtonNumber"].NonNegativeInt();
    AddPrimitivePart(node, "Base", PrimitiveShape::Cylinder, {0, 0.02f, 0}, {1.0f, 0.04f, 1.0f},
                     Hex(0x505058));
    // The plate and the pips hang on this node, so they move together while the base stays on the
    // ground.
    Node* top = node.CreateChild("Top");
    button->moveButtonTransform = top;
    Node* plate = AddPrimitivePart(*top, "Plate", PrimitiveShape::Cylinder, {0, 0.1f, 0}, {0.8f, 0.12f, 0.8f},
                                   button->defaultButtonColor);
    button->meshRenderers.push_back(PartOf(*plate));
    // Its number as pips on the plate, so the code on the panel can be matched at a glance.
    const int pips = std::max(1, button->ButtonNumber);
    // Centres the row on the plate: 3 pips sit at -0.14, 0 and 0.14, and 2 at -0.07 and 0.07. A
    // button numbered 0 still gets one pip.
    for (int i = 0; i < pips; ++i) {
        const float x = 0.14f * (static_cast<float>(i) - 0.5f * static_cast<float>(pips - 1));
        AddPrimitivePart(*top, "Pip", PrimitiveShape::Sphere, {x, 0.17f, 0}, glm::vec3(0.1f), Hex(0x202020));
    }
    Collider::AddSphere(node, 0.45f, true);
    node.layer = Layers::Presence;
}

}  // namespace

// Must run before a scene that uses these names is built. The strings are the kind names written
// in the scene data, so renaming one breaks the scenes that use it.
void RegisterArtifactBoxKinds() {
    SceneBuilder::RegisterKind("ArtifactBox", BuildPlainBox);
    SceneBuilder::RegisterKind("ArtifactBoxQuest", BuildQuestBox);
    SceneBuilder::RegisterKind("ArtifactBoxMonsters", BuildMonstersBox);
    SceneBuilder::RegisterKind("ArtifactBoxPuzzle", BuildPuzzleBox);
    SceneBuilder::RegisterKind("ArtifactBoxRoots", BuildRootsBox);
    SceneBuilder::RegisterKind("KeyBoxButton", BuildKeyBoxButton);
}

}  // namespace eh
