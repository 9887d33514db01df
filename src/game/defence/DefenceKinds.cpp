// Scene kinds of the fixed defences:
//
// "Trap": a trap place. Settings: "TrapType" (Trap_01...), "WorldType" (Basic), "health" (its
// health at each level), "buildRepairResources" (the repair price at each level, {"Wood": 5}
// objects), "buildUpgradeResources" (the same form; the build balance's Trap table when left out),
// "damage", "damageDistance", "damagePeriod", "panel" (where its price bar stands). Its bar of
// health is a "HealthBar" child.
//
// "AutoGun": a gun that shoots spears at monsters marked as tower targets. Settings: "mainBuild"
// (the main building's gun: no tower, always works), "radius", "ShootDelay", "StartShootDelay",
// "ShootDamage", "sweep" ([left, right] yaw of the idle sweep, degrees). A tower finds the gun
// among its children and tells it its level through AutoGun::towerLevel.
#include "game/defence/DefenceKinds.h"

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IHealthBar.h"
#include "game/contracts/StatusBar.h"
#include "game/core/AssetWiring.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/defence/AutoGun.h"
#include "game/defence/AutoGunMainBuild.h"
#include "game/defence/Trap.h"
#include "game/defence/TrapDetector.h"
#include "game/defence/TrapStats.h"
#include "game/hero/PlayerEnemiesDetector.h"
#include "game/hero/SpearTemplate.h"

namespace eh {

namespace {

// The hero pays while inside this sphere around the trap; monsters bite it there too.
constexpr float kDropVolumeRadius = 1.8f;

BuildUpgradeResources ReadPrice(const DataNode& price) {
    BuildUpgradeResources entry;
    for (const std::string& key : price.Keys()) {
        ResourceType type{};
        if (!TryParse(key, type)) price[key].Fail("unknown resource '" + key + "'");
        entry.inventoryItems.emplace_back(type, price[key].PositiveInt());
    }
    return entry;
}

std::vector<BuildUpgradeResources> ReadPrices(const DataNode& list) {
    std::vector<BuildUpgradeResources> prices;
    for (const DataNode& price : list.Items())
        prices.push_back(ReadPrice(price));
    return prices;
}

std::vector<BuildUpgradeResources> BalancePrices(const SharedAssets& assets) {
    std::vector<BuildUpgradeResources> prices;
    if (!assets.gameStorage) return prices;
    for (const BuildResources& cost :
         assets.gameStorage->GameParameters().BuildBalances.GetBuildUpgradeResources(BuildType::Trap)) {
        BuildUpgradeResources entry;
        for (const InventoryItem& item : cost.inventoryItems)
            entry.inventoryItems.emplace_back(item.ResourceType, item.Count);
        prices.push_back(std::move(entry));
    }
    return prices;
}

StatusBar* MakePriceBar(Node& trap, const char* name, const glm::vec3& at, const SharedAssets& assets) {
    Node* barNode = trap.CreateChild(name);
    barNode->SetLocalPosition(at);
    StatusBar* bar = AddWired<StatusBar>(*barNode, assets);
    bar->resourceContainer = barNode->CreateChild("Resources");
    return bar;
}

void BuildTrap(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"TrapType", "WorldType", "health", "buildRepairResources", "buildUpgradeResources",
                       "damage", "damageDistance", "damagePeriod", "panel"});
    const SharedAssets& a = builder.assets;
    auto* stats = AddWired<TrapStats>(node, a);
    auto* trap = AddWired<Trap>(node, a);
    stats->parentTrap = trap;
    stats->healthBar = node.GetComponentInChildren<IHealthBar>(true);
    trap->trapStats = stats;
    trap->TrapType = settings["TrapType"].Enum<TrapType>();
    trap->worldType = settings.Enum<WorldType>("WorldType", WorldType::Basic);
    trap->trapDamage = settings.PositiveInt("damage", trap->trapDamage);
    trap->damageDistance = settings.PositiveFloat("damageDistance", trap->damageDistance);
    trap->damagePeriod = settings.PositiveFloat("damagePeriod", trap->damagePeriod);
    if (auto health = settings.Find("health"))
        for (const DataNode& value : health->Items())
            trap->healthByLevel.push_back(value.PositiveInt());
    trap->buildUpgradeResources = settings.Find("buildUpgradeResources")
                                      ? ReadPrices(settings["buildUpgradeResources"])
                                      : BalancePrices(a);
    if (!trap->buildUpgradeResources.empty()) trap->buildUpgradeResources.back().IsLastUpgrade = true;
    trap->buildRepairResources = ReadPrices(settings["buildRepairResources"]);
    if (trap->buildRepairResources.size() < trap->buildUpgradeResources.size())
        settings["buildRepairResources"].Fail("needs a repair price for each of the " +
                                              std::to_string(trap->buildUpgradeResources.size()) + " levels");

    trap->buildBody = node.CreateChild("BuildBody");
    trap->targetTransform = &node;
    Node* volume = node.CreateChild("DropTrigger");
    volume->layer = Layers::Drop;
    trap->targetCollider = Collider::AddSphere(*volume, kDropVolumeRadius, true);
    Node* detector = node.CreateChild("TrapDetector");
    detector->layer = Layers::EnemyDetector;
    Collider::AddSphere(*detector, trap->damageDistance, true);
    detector->AddComponent<TrapDetector>()->parentTrap = trap;

    const glm::vec3 panel = settings.Vec3("panel", {0.0f, 0.3f, 1.2f});
    trap->statusBarBuild = MakePriceBar(node, "StatusBar", panel, a);
    trap->repairStatusBuild = MakePriceBar(node, "RepairBar", panel, a);
    trap->repairStatusBuild->GetNode().SetActive(false);
}

// A crossbow on a swivel: the bow and its loaded arrow turn with the gun body.
void BuildGunModel(Node& base, AutoGun& gun) {
    const glm::vec4 iron{0.32f, 0.33f, 0.36f, 1}, wood{0.5f, 0.33f, 0.18f, 1}, tip{0.85f, 0.85f, 0.8f, 1};
    AddPrimitivePart(base, "Swivel", PrimitiveShape::Cylinder, {0, 0.1f, 0}, {0.5f, 0.2f, 0.5f}, iron);
    gun.gunBody = base.CreateChild("GunBody");
    gun.gunBody->SetLocalPosition({0, 0.3f, 0});
    gun.gunBodyFollower = base.CreateChild("GunBodyFollower");
    gun.gunBodyFollower->SetLocalPosition({0, 0.3f, 0});
    AddPrimitivePart(*gun.gunBody, "Stock", PrimitiveShape::Box, {0, 0, 0.1f}, {0.18f, 0.16f, 0.9f}, wood);
    AddPrimitivePart(*gun.gunBody, "Bow", PrimitiveShape::Box, {0, 0.02f, 0.45f}, {0.9f, 0.08f, 0.1f}, iron);
    gun.gunArrow = gun.gunBody->CreateChild("Arrow");
    gun.gunArrow->SetLocalPosition({0, 0.1f, 0.2f});
    Node* shaft = AddPrimitivePart(*gun.gunArrow, "Shaft", PrimitiveShape::Cylinder, {0, 0, 0.15f},
                                   {0.04f, 0.8f, 0.04f}, tip);
    shaft->SetLocalEulerAngles({90, 0, 0});
    gun.shooPoint = gun.gunBody->CreateChild("ShootPoint");
    gun.shooPoint->SetLocalPosition({0, 0.1f, 0.6f});
}

void BuildAutoGunKind(Node& node, const DataNode& settings, SceneBuilder& builder) {
    BuildAutoGun(node, settings, builder);
}

}  // namespace

AutoGun* BuildAutoGun(Node& node, const DataNode& settings, SceneBuilder& builder) {
    settings.OnlyKeys({"mainBuild", "radius", "ShootDelay", "StartShootDelay", "ShootDamage", "sweep"});
    const SharedAssets& a = builder.assets;
    RegisterSpearTemplate(builder.GetScene(), a);
    AutoGun* gun =
        settings.Bool("mainBuild", false) ? AddWired<AutoGunMainBuild>(node, a) : AddWired<AutoGun>(node, a);
    gun->AttackerType = AttackerType::Tower;
    gun->ActiveAttacker = true;
    gun->ShootDelay = settings.PositiveFloat("ShootDelay", 1.2f);
    gun->StartShootDelay = settings.NonNegativeFloat("StartShootDelay", 0.3f);
    gun->ShootDamage = settings.PositiveInt("ShootDamage", gun->ShootDamage);
    // Share of the way left -> height over the target: a flat shot from the bow.
    gun->shootCurveY = AnimationCurve::Smooth({{0.0f, 0.4f}, {0.5f, 0.9f}, {1.0f, 0.6f}});
    gun->spearPool.spearTemplate = kSpearTemplate;
    if (auto sweep = settings.Find("sweep")) {
        const glm::vec2 ends = sweep->Vec2();
        gun->rotationLeft = {0.0f, ends.x, 0.0f};
        gun->rotationRight = {0.0f, ends.y, 0.0f};
    }
    BuildGunModel(node, *gun);

    Node* detectorNode = node.CreateChild("EnemiesDetector");
    detectorNode->layer = Layers::EnemyDetector;
    auto* detector = AddWired<PlayerEnemiesDetector>(*detectorNode, a);
    detector->EnemiesTrigger =
        Collider::AddSphere(*detectorNode, settings.PositiveFloat("radius", 8.0f), true);
    detector->attacker = gun;
    gun->detectorCollider = detector->EnemiesTrigger;
    return gun;
}

void RegisterDefenceKinds() {
    SceneBuilder::RegisterKind("Trap", BuildTrap);
    SceneBuilder::RegisterKind("AutoGun", BuildAutoGunKind);
}

}  // namespace eh
