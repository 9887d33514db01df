#include "engine/runtime/Node.h"
#include "game/core/AssetWiring.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/DissolveSphere.h"
#include "game/presentation/HealthBar.h"

namespace eh {

namespace {

// "DissolveSphere": {} on a node with a "Primitive": its body fades in and out for ever.
void BuildDissolveSphere(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<DissolveSphere>();
}

// "HealthBar": {} where a unit's bar floats; the unit's health (on an ancestor) takes it up.
void BuildHealthBar(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    WireAssets(*HealthBar::Create(node), builder.assets);
}

}  // namespace

void RegisterEffectKinds() {
    SceneBuilder::RegisterKind("DissolveSphere", BuildDissolveSphere);
    SceneBuilder::RegisterKind("HealthBar", BuildHealthBar);
}

}  // namespace eh
