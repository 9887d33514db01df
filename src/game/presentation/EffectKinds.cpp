#include "engine/render/PointLight.h"
#include "engine/runtime/Node.h"
#include "game/core/AssetWiring.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/DissolveSphere.h"
#include "game/presentation/TorchLight.h"

namespace eh {

namespace {

// "DissolveSphere": {} on a node with a "Primitive": its body fades in and out for ever.
void BuildDissolveSphere(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<DissolveSphere>();
}

float ReadPositive(const DataNode& settings, const char* key, float fallback) {
    const auto value = settings.Find(key);
    if (!value) return fallback;
    const float v = value->Float();
    if (!(v > 0.0f)) value->Fail("must be above 0");
    return v;
}

// "TorchLight": { "color": "#RRGGBB", "intensity": 1.6, "range": 6, "addIntensity": 1,
//                 "smoothFactor": 1, "particleFire": "Fire" (the name of a child node: the flame) }
// The light sits on the node itself; without a fire the light burns day and night.
void BuildTorchLight(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"color", "intensity", "range", "addIntensity", "smoothFactor", "particleFire"});
    auto* light = node.AddComponent<PointLight>();
    if (auto color = settings.Find("color")) light->color = glm::vec3(color->Color());
    light->intensity = ReadPositive(settings, "intensity", light->intensity);
    light->range = ReadPositive(settings, "range", light->range);
    auto* torch = AddWired<TorchLight>(node, builder.assets);
    torch->smoothFactor = ReadPositive(settings, "smoothFactor", torch->smoothFactor);
    if (auto add = settings.Find("addIntensity")) {
        torch->addIntensity = add->Float();
        if (torch->addIntensity < 0.0f) add->Fail("cannot be negative");
    }
    const auto fire = settings.Find("particleFire");
    if (!fire) return;
    const std::string fireName = fire->String();
    Node* fireNode = node.Find(fireName);
    if (!fireNode) fire->Fail("the torch has no child named '" + fireName + "'");
    torch->particleFire = fireNode;
}

}  // namespace

void RegisterEffectKinds() {
    SceneBuilder::RegisterKind("DissolveSphere", BuildDissolveSphere);
    SceneBuilder::RegisterKind("TorchLight", BuildTorchLight);
}

}  // namespace eh
