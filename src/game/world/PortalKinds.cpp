#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/storage/DataNode.h"
#include "game/contracts/IBuild.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/world/BridgeExitTrigger.h"
#include "game/world/BridgeZone.h"
#include "game/world/Lobby.h"
#include "game/world/Portal.h"
#include "game/world/Teleport.h"

namespace eh {

namespace {

// The portal's rising panel stands on the ground beside the ring ("barOffset" from the portal's
// node, east of it unless the data says otherwise) and is fully raised as the hero passes it.
void AddPortalBar(Portal& portal, const DataNode& settings, SceneBuilder& builder) {
    Node* barNode = portal.GetNode().CreateChild("StatusBar");
    barNode->SetLocalPosition(settings.Vec3("barOffset", {2.1f, -0.45f, 0.0f}));
    auto* bar = AddWired<StatusBarPortal>(*barNode, builder.assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    bar->panelContainer = bar->resourceContainer;
    bar->StartMaxPosYOffset = -80.0f;
    bar->endScaleOffset = 1.8f;
    bar->farDistance = 3.2f;
    bar->nearDistance = 1.6f;
    Node* pad = barNode->CreateChild("PortalPad");
    bar->imagePlace = pad->AddComponent<Primitive>(PrimitiveShape::Cylinder, glm::vec3(1.2f, 0.04f, 1.2f),
                                                   glm::vec4(0.55f, 0.75f, 1.0f, 1.0f));
    bar->placeColorFrom = {0.45f, 0.6f, 0.9f, 1.0f};
    bar->placeColorTo = {0.65f, 0.85f, 1.0f, 1.0f};
    bar->placeBackgroundImageContainer = pad;
    portal.statusBar = bar;
}

// A portal's volume; one that belongs to a building ("build", else the building it stands under)
// opens only once the building has `openFromLevel`.
void BuildPortal(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"worldType", "durationAfterLoad", "radius", "openFromLevel", "build", "barOffset"});
    Portal* portal = Portal::Create(node, settings.PositiveFloat("radius", 1.0f), builder.assets);
    portal->worldType = settings.Enum<WorldType>("worldType", WorldType::Basic);
    portal->durationAfterLoad = settings.NonNegativeFloat("durationAfterLoad", 0.2f);
    portal->openFromLevel = settings.NonNegativeInt("openFromLevel", 0);
    AddPortalBar(*portal, settings, builder);
    if (auto build = settings.Find("build"))
        builder.Resolve(build->String(), *build, [portal, where = *build](Node& other) {
            portal->portalBuild = other.GetComponent<IBuild>();
            if (!portal->portalBuild) where.Fail("'" + where.String() + "' is not a building");
        });
}

// One end of a bridge zone: the bridge is the nearest zone above it.
void BuildBridgeExit(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"bridge", "sendMetric", "toZone", "locationIndex", "radius"});
    node.layer = Layers::Presence;
    Collider::AddSphere(node, settings.PositiveFloat("radius", 1.5f), true);
    auto* exit = AddWired<BridgeExitTrigger>(node, builder.assets);
    exit->sendMetric = settings.Bool("sendMetric", true);
    exit->toZone = settings.Enum<ZoneVariant>("toZone", ZoneVariant::Tree);
    exit->locationIndex = settings.NonNegativeInt("locationIndex", 0);
    const DataNode& bridge = settings["bridge"];
    builder.Resolve(bridge.String(), bridge, [exit, bridge](Node& other) {
        exit->parentBridge = other.GetComponent<BridgeZone>();
        if (!exit->parentBridge) bridge.Fail("'" + bridge.String() + "' is not a bridge zone");
    });
}

// The lobby's stage: its "LobbyPlayerPoint", "CameraPoint" and "CameraRenderer" children, as the data
// places them (at the lobby's own node when the data leaves one out).
void BuildLobby(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    Lobby::Create(node, builder.assets);
}

void BuildTeleport(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<Teleport>();
}

}  // namespace

void RegisterPortalKinds() {
    SceneBuilder::RegisterKind("Portal", BuildPortal);
    SceneBuilder::RegisterKind("BridgeExitTrigger", BuildBridgeExit);
    SceneBuilder::RegisterKind("Lobby", BuildLobby);
    SceneBuilder::RegisterKind("Teleport", BuildTeleport);
}

}  // namespace eh
