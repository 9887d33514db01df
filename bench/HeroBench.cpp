/*
 * Builds a crowded field in code and times whole scene ticks of it, with physics, tweens and game
 * components running together. HeroField owns the scene and the records its components point to;
 * its constructor seeds the random numbers, makes the location, pool and hero, then scatters
 * mines, drop volumes and flight targets. Each Frame first tops up the resource flights, then
 * steers the stick, then ticks the scene. The benchmark runs 500 such frames untimed and reports
 * what the timed ones leave behind.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/DropPointMachine.h"
#include "game/config/ResourcesStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTrigger.h"
#include "game/resources/MineDetector.h"
#include "game/resources/PiecesMine.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {
namespace {

constexpr float kField = 60.0f;  // the scene spans -30..30 on x and z
constexpr float kFrame = 0.02f;  // one frame, one physics step

// The braces fix the order of the two draws, x before z, so a given seed yields the same layout
// whatever the compiler.
glm::vec3 RandomPoint() {
    return {Random::Range(-kField * 0.5f, kField * 0.5f), 0.0f, Random::Range(-kField * 0.5f, kField * 0.5f)};
}

// The hero walking a wide circle among 500 mines and 500 drop volumes (1000 trigger volumes),
// mining what it meets, with 200 resource flights kept in the air.
class HeroField {
public:
    HeroField() {
        // The seed comes before the first RandomPoint, so that runs share one layout; the clock is
        // reset because Time is global and the steering angle is read from it.
        Random::Seed(11);
        Time::Reset();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        registry.InGame = registry.LocationLoaded = true;
        ConfigureGameLayers(physics);
        for (ResourceType type : {ResourceType::Wood, ResourceType::Rock, ResourceType::Ore})
            catalogue.Resources.resources.push_back(Resource{type});
        MakeLocation();
        MakePool();
        MakeHero();
        // Even indices become trees and odd ones rocks, 250 of each, which gives both of the
        // hero's tools work.
        for (int i = 0; i < 500; ++i)
            MakeMine(i % 2 == 0 ? ResourceType::Wood : ResourceType::Rock, RandomPoint());
        for (int i = 0; i < 500; ++i)
            MakeDropVolume(RandomPoint());
        // Flights go to these 64 nodes in turn. The list must be filled before the first Frame,
        // which takes a remainder by its size.
        for (int i = 0; i < 64; ++i) {
            flightTargets.push_back(scene.CreateNode("FlightTarget"));
            flightTargets.back()->SetPosition(RandomPoint() + glm::vec3(0, 1, 0));
        }
        scene.Tick(kFrame);  // starts, first contacts
    }

    void Frame() {
        KeepFlightsInTheAir();
        // The stick turns 0.25 rad per unit of game time, so a full circle takes about 25.1 units,
        // or some 1257 frames of 0.02.
        const float angle = 0.25f * static_cast<float>(Time::time);
        joystick->SetInput({std::cos(angle), std::sin(angle)}, true);
        scene.Tick(kFrame);
    }

    // Flights launched whose landing callback has not run yet; both counts run from construction
    // and are never reset.
    int InAir() const { return launched - landed; }

    // Declaration order matters here: physics and tweens take the scene in their initializers, and
    // assets stores the addresses of the registry, record and catalogue. Destruction runs the
    // other way, so physics and tweens go before the scene.
    Scene scene;
    PhysicsWorld physics{scene};
    Tweens tweens{scene, 2500, 100};
    DependencyContainer registry;
    PlayerStorage storage;
    ResourcesStorage catalogue;
    SharedAssets assets{
        .dependencyContainer = &registry, .playerStorage = &storage, .resourcesStorage = &catalogue};
    LocationZones* location = nullptr;
    Joystick* joystick = nullptr;
    PlayerController* controller = nullptr;
    ResourcePoolController* pool = nullptr;
    std::vector<Node*> flightTargets;
    int launched = 0;
    int landed = 0;

private:
    // Makes a node that is already switched off, so the caller can add components and fill their
    // fields first and activate it last.
    Node* Inactive(const char* name, Node* parent = nullptr) {
        Node* n = scene.CreateNode(name, parent);
        n->SetActive(false);
        return n;
    }

    void MakeLocation() {
        Node* n = Inactive("Location");
        location = AddWired<LocationZones>(*n, assets);
        n->SetActive(true);
        Node* stick = Inactive("Joystick");
        joystick = AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);
    }

    void MakePool() {
        Node* n = Inactive("ResourcePool");
        pool = AddWired<ResourcePoolController>(*n, assets);
        n->SetActive(true);
    }

    void MakeHero() {
        Node* hero = Inactive("Hero");
        hero->layer = Layers::Player;
        hero->tag = Tags::Player();
        hero->SetPosition({20, 0, 0});
        hero->AddComponent<CharacterMover>();
        // The detector and the contact volume are children of the hero, so they move with it and
        // stay off until it is activated.
        Node* detectorNode = scene.CreateNode("MineDetector", hero);
        detectorNode->layer = Layers::Player;
        auto* detector = AddWired<MineDetector>(*detectorNode, assets);
        detector->sphereCollider = Collider::AddSphere(*detectorNode, 1.0f, true);
        Node* contact = scene.CreateNode("PlayerTrigger", hero);
        contact->layer = Layers::Player;
        Collider::AddSphere(*contact, 0.4f, true);
        // Added without AddWired, so its registry pointer is set by hand.
        contact->AddComponent<PlayerTrigger>()->dependencyContainerSO = &registry;
        auto* attacker = hero->AddComponent<Attacker>();
        auto* animation = hero->AddComponent<AnimationController>();
        controller = AddWired<PlayerController>(*hero, assets);
        controller->mineDetector = detector;
        controller->attacker = attacker;
        controller->animatorController = animation;
        controller->PackagePoint = hero;
        // Stands in for the balance: 0.6 for MineSpeed, 1 for Mine and 100 for whatever else is
        // asked.
        controller->propertyValue = [](PlayerPropertyType t) {
            return t == PlayerPropertyType::MineSpeed ? 0.6f : t == PlayerPropertyType::Mine ? 1.0f : 100.0f;
        };
        controller->heroToolSets.push_back(
            HeroToolSet{HeroToolType::Axe, nullptr, {}, nullptr, {ResourceType::Wood}, 0.5f});
        controller->heroToolSets.push_back(
            HeroToolSet{HeroToolType::Pick, nullptr, {}, nullptr, {ResourceType::Rock}, 0.5f});
        hero->SetActive(true);
        // The tool choice and the detector's check are started only after activation, when the
        // hero's parts are live and linked.
        controller->ChangeTools(HeroToolType::Axe);
        detector->StartCheck();
    }

    void MakeMine(ResourceType type, glm::vec3 at) {
        Node* n = Inactive("Mine");
        n->tag = Tags::Mine();
        n->layer = Layers::Mine;
        n->SetPosition(at);
        // The cast gives both branches of the conditional a common type; TreeMine* and RockMine*
        // would not convert to each other.
        PiecesMine* mine = type == ResourceType::Wood ? static_cast<PiecesMine*>(n->AddComponent<TreeMine>())
                                                      : n->AddComponent<RockMine>();
        mine->dependencyContainerSO = &registry;
        mine->ResourceType = type;
        mine->fullHealth = 1000;  // stays standing for the whole run
        mine->mineCollider = Collider::AddSphere(*n, 0.7f, true);
        mine->restoreDelay = [] { return 5.0f; };
        Node* body = scene.CreateNode("Body", n);
        mine->bodyContainer = body;
        for (int i = 0; i < 3; ++i)
            mine->treeElements.push_back(scene.CreateNode("Piece", body));
        // A mine carries two colliders: the trigger sphere on its own node, and this solid capsule
        // on a child node, so that each can have its own layer.
        Node* solid = scene.CreateNode("Solid", n);
        solid->layer = Layers::MineBody;
        Collider::AddCapsule(*solid, 0.25f, 2.0f, false)->SetCenter({0, 1, 0});
        mine->solidCollider = solid->GetComponent<Collider>();
        n->SetActive(true);
    }

    void MakeDropVolume(glm::vec3 at) {
        Node* n = Inactive("DropPointMachine");
        n->layer = Layers::Drop;
        n->SetPosition(at);
        Collider::AddBox(*n, glm::vec3(1.5f), true);
        auto* machine = AddWired<DropPointMachine>(*n, assets);
        n->SetActive(true);
        // Init follows activation, unlike the fields of the other objects, which are filled in
        // before it.
        machine->Init();
    }

    void KeepFlightsInTheAir() {
        // The first call launches 200 flights; later ones only replace those that landed. If 3
        // came down since the last frame, 3 go up.
        while (InAir() < 200) {
            const glm::vec3 from = RandomPoint() + glm::vec3(0, 1, 0);
            Node* to = flightTargets[static_cast<std::size_t>(launched) % flightTargets.size()];
            // The callback holds a bare pointer to this field, so the field must stay at its
            // address while flights are under way.
            ResourcePoolController::PlayResourceMoveWithJumpAction.Raise(
                from, to, ResourceType::Ore, [this] { ++landed; }, launched % 2 == 0, 0.0f);
            ++launched;
        }
    }
};

// The field is built anew whenever the library calls this function, and both the building and the
// settling stay outside the timed loop.
void BM_HeroFrameAmongMinesFlightsAndVolumes(benchmark::State& state) {
    HeroField field;
    for (int i = 0; i < 500; ++i)
        field.Frame();  // settle: the pool has grown to its steady size, swings are under way
    // Taken after settling, so moversGrown counts only the movers added during timed frames; 0
    // means the pool was already large enough.
    const std::size_t movers = field.pool->resourceMovers.size();
    for (auto _ : state)
        field.Frame();
    state.counters["inAir"] = field.InAir();
    // Like the carried total below, this includes the 500 settling frames, so it is not a count
    // for the timed part alone.
    state.counters["landed"] = field.landed;
    state.counters["moversGrown"] = static_cast<double>(field.pool->resourceMovers.size() - movers);
    state.counters["colliders"] = static_cast<double>(field.physics.ColliderCount());
    state.counters["carried"] =
        field.storage.concretePlayerData->playerInventory.GetResourceCount(ResourceType::Wood) +
        field.storage.concretePlayerData->playerInventory.GetResourceCount(ResourceType::Rock);
}
BENCHMARK(BM_HeroFrameAmongMinesFlightsAndVolumes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eh
