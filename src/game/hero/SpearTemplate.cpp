/*
 * Builds the spear template out of primitives. RegisterSpearTemplate stores a builder with the
 * scene, and each run of that builder wires a Spear onto the root, gives it a sphere trigger and
 * adds one child model per level. Spear::ChangeSpearLevel later picks among those models by index.
 */
#include "game/hero/SpearTemplate.h"

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/hero/Spear.h"

namespace eh {

namespace {

// Raising this calls for another head colour in BuildLevelModel; lowering it below the number of
// colours listed there does not compile.
constexpr int kSpearLevels = 4;
// Big enough that a spear touches a monster's body before it comes within landing distance of its feet.
constexpr float kHitRadius = 0.45f;

Node* BuildLevelModel(Node& root, int level) {
    const glm::vec4 heads[kSpearLevels] = {
        {0.55f, 0.55f, 0.52f, 1}, {0.72f, 0.74f, 0.78f, 1}, {0.86f, 0.9f, 0.95f, 1}, {0.95f, 0.78f, 0.3f, 1}};
    const float step = static_cast<float>(level);
    // Each level takes 0.15 off the thickness factor: level 0 keeps 1.0 and level 3 has 0.55,
    // while the head's length grows from 0.3 to 0.48.
    const float slim = 1.0f - 0.15f * step;
    const glm::vec4 shaft{0.55f + 0.05f * step, 0.36f + 0.03f * step, 0.2f, 1};
    Node* model = root.CreateChild("Level");
    model->SetLocalEulerAngles({90, 0, 0});  // the primitives' long axis (y) along the flight (+z)
    AddPrimitivePart(*model, "Shaft", PrimitiveShape::Cylinder, {0, -0.15f, 0},
                     {0.09f * slim, 1.3f, 0.09f * slim}, shaft);
    AddPrimitivePart(*model, "Head", PrimitiveShape::Cone, {0, 0.62f, 0},
                     {0.2f * slim, 0.3f + 0.06f * step, 0.2f * slim}, heads[level]);
    // Levels count from 0, so the guard appears on the third and fourth models.
    if (level >= 2)
        AddPrimitivePart(*model, "Guard", PrimitiveShape::Box, {0, 0.44f, 0}, {0.26f * slim, 0.04f, 0.06f},
                         heads[level]);
    return model;
}

void BuildSpear(Node& root, const SharedAssets& assets) {
    root.layer = Layers::Spear;
    auto* spear = AddWired<Spear>(root, assets);
    spear->spearCollider = Collider::AddSphere(root, kHitRadius, true);
    for (int level = 0; level < kSpearLevels; ++level) {
        Node* model = BuildLevelModel(root, level);
        model->SetActive(level == 0);
        // Models must be added in level order, because the position in spearLevels is the level.
        spear->spearLevels.push_back(model);
    }
}

}  // namespace

void RegisterSpearTemplate(Scene& scene, const SharedAssets& assets) {
    if (scene.HasTemplate(kSpearTemplate)) return;
    // The assets are captured by value, so the builder does not depend on the caller's reference
    // staying alive.
    scene.RegisterTemplate(kSpearTemplate, [assets](Node& root) { BuildSpear(root, assets); });
}

}  // namespace eh
