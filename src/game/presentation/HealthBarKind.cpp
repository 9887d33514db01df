// Scene kind "HealthBar": a bar over a unit, with its slider and number, on a world canvas.
// Settings: "height" (units above the node).
#include "engine/runtime/Node.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/HealthBar.h"

namespace eh {

namespace {

void BuildHealthBar(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"height"});
    HealthBar* bar = HealthBar::Create(node);
    bar->dependencyContainerSO = builder.assets.dependencyContainer;
    bar->GetNode().SetLocalPosition({0.0f, settings.Float("height", 0.0f), 0.0f});
}

}  // namespace

void RegisterHealthBarKind() {
    SceneBuilder::RegisterKind("HealthBar", BuildHealthBar);
}

}  // namespace eh
