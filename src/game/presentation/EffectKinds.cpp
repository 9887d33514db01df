#include <string>

#include "engine/render/PointLight.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/AssetWiring.h"
#include "game/core/SceneBuilder.h"
#include "game/presentation/DissolveSphere.h"
#include "game/presentation/EnemyBodyMotion.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/ParticleController.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/SceneParticleEffect.h"
#include "game/presentation/TorchLight.h"

namespace eh {

namespace {

// "DissolveSphere": {} on a node with a "Primitive": its body fades in and out for ever.
void BuildDissolveSphere(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({});
    node.AddComponent<DissolveSphere>();
}

// A part the motion names must be in the body: checked once the whole template is built.
void RequirePart(Node& root, const DataNode& where, const std::string& name, SceneBuilder& builder) {
    builder.AfterBuild([&root, where, name] {
        if (!root.Find(name)) where.Fail("no node '" + name + "' in the body");
    });
}

std::vector<EnemyGait::Limb> ReadLimbs(Node& root, const DataNode& list, SceneBuilder& builder) {
    std::vector<EnemyGait::Limb> limbs;
    for (const DataNode& entry : list.Items()) {
        entry.OnlyKeys({"node", "phase"});
        EnemyGait::Limb limb{entry["node"].String(), entry.Float("phase", 0.0f)};
        if (limb.phase < 0.0f || limb.phase >= 1.0f)
            entry["phase"].Fail("expected a value from 0 to below 1");
        RequirePart(root, entry["node"], limb.node, builder);
        limbs.push_back(std::move(limb));
    }
    return limbs;
}

// "EnemyBodyMotion" on a monster body's root: { "body": "Body", "head": "Head", "jaw": "Jaw",
//   "legs": [ { "node": "LegFL", "phase": 0 }, ... ], "sway": [ { "node": "Tail", "phase": 0 } ],
//   "strideHz", "legSwing", "bob", "swayHz", "swayDegrees", "hover", "breath", "lunge", "lungeTilt",
//   "lungeSeconds", "headNod", "jawOpen", "deathRoll", "deathLift", "deathSeconds" }
void BuildEnemyBodyMotion(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"body",     "head",     "jaw",       "legs",      "sway",
                       "strideHz", "legSwing", "bob",       "swayHz",    "swayDegrees",
                       "hover",    "breath",   "lunge",     "lungeTilt", "lungeSeconds",
                       "headNod",  "jawOpen",  "deathRoll", "deathLift", "deathSeconds"});
    EnemyGait gait;
    gait.body = settings.String("body", gait.body);
    RequirePart(node, settings.Has("body") ? settings["body"] : settings, gait.body, builder);
    gait.head = settings.String("head", "");
    if (!gait.head.empty()) RequirePart(node, settings["head"], gait.head, builder);
    gait.jaw = settings.String("jaw", "");
    if (!gait.jaw.empty()) RequirePart(node, settings["jaw"], gait.jaw, builder);
    if (auto legs = settings.Find("legs")) gait.legs = ReadLimbs(node, *legs, builder);
    if (auto sway = settings.Find("sway")) gait.sway = ReadLimbs(node, *sway, builder);
    gait.strideHz = settings.NonNegativeFloat("strideHz", gait.strideHz);
    gait.legSwing = settings.Float("legSwing", gait.legSwing);
    gait.bob = settings.NonNegativeFloat("bob", gait.bob);
    gait.swayHz = settings.NonNegativeFloat("swayHz", gait.swayHz);
    gait.swayDegrees = settings.Float("swayDegrees", gait.swayDegrees);
    gait.hover = settings.NonNegativeFloat("hover", gait.hover);
    gait.breath = settings.NonNegativeFloat("breath", gait.breath);
    gait.lunge = settings.NonNegativeFloat("lunge", gait.lunge);
    gait.lungeTilt = settings.Float("lungeTilt", gait.lungeTilt);
    gait.lungeSeconds = settings.PositiveFloat("lungeSeconds", gait.lungeSeconds);
    gait.headNod = settings.Float("headNod", gait.headNod);
    gait.jawOpen = settings.Float("jawOpen", gait.jawOpen);
    gait.deathRoll = settings.Float("deathRoll", gait.deathRoll);
    gait.deathLift = settings.Float("deathLift", gait.deathLift);
    gait.deathSeconds = settings.NonNegativeFloat("deathSeconds", gait.deathSeconds);
    node.AddComponent<EnemyBodyMotion>()->gait = std::move(gait);
}

// "SceneEffect": { "effect": "MonsterDust", "loop": false }: the node plays one of the scene effects of
// config/particles.json whenever it is switched on. Without the scene's particle controller (a test
// scene) the node stays as it is.
void BuildSceneEffect(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"effect", "loop"});
    const std::string name = settings["effect"].String();
    if (!SceneEffects::IsKnown(name)) settings["effect"].Fail("unknown scene effect '" + name + "'");
    const bool loop = settings.Bool("loop", false);
    Node* controllerNode = builder.GetScene().FindNode("ParticleController");
    auto* controller = controllerNode ? controllerNode->GetComponent<ParticleController>() : nullptr;
    if (!controller || !controller->particleTemplates) return;
    if (const ParticleTemplate* effect = controller->particleTemplates->GetSceneEffect(name))
        SceneParticleEffect::Attach(node, effect, loop);
}

// "HealthBar": {} where a unit's bar floats; the unit's health (on an ancestor) takes it up.
void BuildHealthBar(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({});
    WireAssets(*HealthBar::Create(node), builder.assets);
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
    SceneBuilder::RegisterKind("EnemyBodyMotion", BuildEnemyBodyMotion);
    SceneBuilder::RegisterKind("SceneEffect", BuildSceneEffect);
    SceneBuilder::RegisterKind("HealthBar", BuildHealthBar);
    SceneBuilder::RegisterKind("TorchLight", BuildTorchLight);
}

}  // namespace eh
