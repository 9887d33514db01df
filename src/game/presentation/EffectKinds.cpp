#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/DissolveSphere.h"

namespace eh {

namespace {

// "DissolveSphere": {} on a node with a "Primitive": its body fades in and out for ever.
void BuildDissolveSphere(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<DissolveSphere>();
}

}  // namespace

void RegisterEffectKinds() {
    SceneBuilder::RegisterKind("DissolveSphere", BuildDissolveSphere);
}

}  // namespace eh
