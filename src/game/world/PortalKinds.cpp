#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/storage/DataNode.h"
#include "game/contracts/IBuild.h"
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

// A portal's volume; one that belongs to a building ("build", else the building it stands under)
// opens only once the building has `openFromLevel`.
void BuildPortal(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"worldType", "durationAfterLoad", "radius", "openFromLevel", "build"});
    Portal* portal = Portal::Create(node, settings.PositiveFloat("radius", 1.0f), builder.assets);
    portal->worldType = settings.Enum<WorldType>("worldType", WorldType::Basic);
    portal->durationAfterLoad = settings.NonNegativeFloat("durationAfterLoad", 0.2f);
    portal->openFromLevel = settings.NonNegativeInt("openFromLevel", 0);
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

// The lobby's stage: "LobbyPlayerPoint", "CameraPoint" and "CameraRenderer" children.
void BuildLobby(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    auto* lobby = AddWired<Lobby>(node, builder.assets);
    lobby->LobbyPlayerPoint = node.CreateChild("LobbyPlayerPoint");
    lobby->CameraPoint = node.CreateChild("CameraPoint");
    lobby->cameraRendererTransform = node.CreateChild("CameraRenderer");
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
