// Scene kind "WeaponPickUp": the weapon lying on a stand, a child of the stand's object. Settings:
// "reach" (the radius of its touch volume). Its model goes under its child "Model"; the stand it
// lies on draws the model and opens the volume once the stand is open.
#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/hero/WeaponPickUp.h"

namespace eh {

namespace {

void BuildWeaponPickUp(Node& node, const DataNode& settings, SceneBuilder&) {
    settings.OnlyKeys({"reach"});
    node.layer = Layers::PickUp;
    auto* pickUp = node.AddComponent<WeaponPickUp>();
    pickUp->weapon = node.CreateChild("Model");
    Collider::AddSphere(node, settings.PositiveFloat("reach", 1.4f), true)->SetCenter({0, 0.3f, 0});
}

}  // namespace

void RegisterWeaponPickUpKind() {
    SceneBuilder::RegisterKind("WeaponPickUp", BuildWeaponPickUp);
}

}  // namespace eh
