/*
 * Keeps the booster pick-ups and flying models ready and hands them out on request. Awake fills
 * both pools from the catalogue; while enabled, the component answers four events, one that throws
 * a pick-up onto a zone through ThrowPickUp and three that send a model to a target through
 * Launch. A thrown booster is placed, given a landing centre and a BoosterLandingSpot, and from
 * then on runs itself. IsBusy on the pooled object is the shared state: it decides what is free to
 * hand out and whether a booster is already in the world.
 */
#include "game/boosters/BoostersPoolController.h"

#include <array>

#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/PointLight.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/boosters/BoosterBodies.h"
#include "game/boosters/BoosterLandingSpot.h"
#include "game/boosters/BoosterPlayerState.h"
#include "game/boosters/BoostersMover.h"
#include "game/boosters/PickUpBoosters.h"
#include "game/boosters/PlayerDirectionAtPlatform.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/buildings/UpgradeTriggerPoint.h"
#include "game/config/BoosterStorage.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace eh {

namespace {

constexpr float kPickUpRadius = 0.6f;
// Also the clearance asked of a landing spot, so the sphere that opens the offer does not overlap
// a building's own trigger when a clear point is found.
constexpr float kOfferRadius = 1.3f;   // the stand-still sphere around a lying booster
constexpr float kBarHeight = 2.3f;     // the small bar over it
constexpr float kWindowHeight = 2.6f;  // the offer window, about where the bar was

// A glowing disc on the ground and a light: seen from afar, in the kind's colour.
Node* MakeGlow(Node& parent, const glm::vec4& colour) {
    Node* glow = parent.CreateChild("Glow");
    auto* disc =
        AddPrimitivePart(*glow, "Halo", PrimitiveShape::Cylinder, {0, 0.03f, 0}, {1.3f, 0.02f, 1.3f}, colour)
            ->GetComponent<Primitive>();
    disc->emission = 1.0f;
    disc->castShadow = false;
    auto* light = glow->AddComponent<PointLight>();
    light->color = glm::vec3(colour);
    light->intensity = 1.6f;
    light->range = 3.5f;
    // Stays dark in the pool; the pick-up lights it once it has landed.
    glow->SetActive(false);
    return glow;
}

// Builds the offer of one pick-up: the trigger sphere, the ring, the bar and the window with its
// two buttons, all linked into one StatusBarBoosters. Everything hangs under the pick-up's node,
// so it moves and disappears with it.
StatusBarBoosters* MakeOffer(Node& pickUpNode, PickUpBoosters& pickUp, const SharedAssets& assets) {
    Node* offer = pickUpNode.CreateChild("StatusBarBoosters");
    Node* triggerNode = offer->CreateChild("BoosterTrigger");
    auto* trigger = StatusBarTrigger::Create(*triggerNode, kOfferRadius, assets);
    Node* ringNode = offer->CreateChild("BoosterRing");
    auto* ring = ringNode->AddComponent<UpgradeTriggerPoint>();
    Node* bar = offer->CreateChild("BoosterBar");
    bar->SetLocalPosition({0, kBarHeight, 0});
    Node* window = offer->CreateChild("BoosterWindow");
    window->SetLocalPosition({0, kWindowHeight, 0});
    Node* confirm = window->CreateChild("BoosterConfirm");
    Node* close = window->CreateChild("BoosterClose");
    // Wired while inactive, so that Awake sees every part.
    offer->SetActive(false);
    auto* status = AddWired<StatusBarBoosters>(*offer, assets);
    status->pickUpBoosters = &pickUp;
    status->statusBarTrigger = trigger;
    status->upgradeTriggerPoint = ring;
    status->panelContainer = bar;
    status->window = window;
    status->confirn = confirm;
    status->closeButton = close;
    // Sets only the offer's own flag: under a pooled pick-up, whose node is inactive, it comes
    // alive when Config activates that node.
    offer->SetActive(true);
    return status;
}

}  // namespace

BoostersPoolController::BoostersPoolController() = default;
BoostersPoolController::~BoostersPoolController() = default;

void BoostersPoolController::Awake() {
    playerState_ = std::make_unique<BoosterPlayerState>(playerStorageSO, dependencyContainerSO);
    if (!boostersStorageSO) return;
    // The store borrows this pointer while playerState_ owns the object, so OnDestroy has to take
    // it back.
    boostersStorageSO->playerState = playerState_.get();
    for (const BoostersSettings& settings : boostersStorageSO->boosters) {
        // The counts are per catalogue entry: three entries with a count of 10 make 30 pick-ups.
        for (int i = 0; i < countPoolBoostersPickUp; ++i)
            MakePickUp(settings.boosterType);
        for (int i = 0; i < countPoolBoostersMovers; ++i)
            MakeMover(settings.boosterType);
    }
}

void BoostersPoolController::OnDestroy() {
    // Cleared only if it is still this controller's: another one may have put its own state there
    // since, and that must stay.
    if (boostersStorageSO && boostersStorageSO->playerState == playerState_.get())
        boostersStorageSO->playerState = nullptr;
}

void BoostersPoolController::OnEnable() {
    PlayBoosterPickUPAction.Add(this, [this](glm::vec3 from, Node* zone, BoosterType type, Callback cb) {
        ThrowPickUp(from, zone, type, std::move(cb));
    });
    // The three flight events differ only in the last two flags of Launch, withJump and
    // directionMove: here true and false, for the plain move both false, for the directed move
    // both true.
    PlayBoosterMoveWithJumpAction.Add(
        this, [this](glm::vec3 from, Node* to, BoosterType type, Callback cb, bool scaleEnd) {
            Launch(from, to, type, std::move(cb), scaleEnd, true, false);
        });
    PlayBoosterMoveAction.Add(this,
                              [this](glm::vec3 from, Node* to, BoosterType type, Callback cb, bool scaleEnd) {
                                  Launch(from, to, type, std::move(cb), scaleEnd, false, false);
                              });
    PlayBoosterMoveDirectionAction.Add(
        this, [this](glm::vec3 from, Node* to, BoosterType type, Callback cb, bool scaleEnd) {
            Launch(from, to, type, std::move(cb), scaleEnd, true, true);
        });
}

void BoostersPoolController::OnDisable() {
    PlayBoosterPickUPAction.Remove(this);
    PlayBoosterMoveWithJumpAction.Remove(this);
    PlayBoosterMoveAction.Remove(this);
    PlayBoosterMoveDirectionAction.Remove(this);
}

// Makes one pick-up with its collider, emblem, glow and offer, and adds it to the pool. The node
// is switched off before any component is added, so a half-built booster is never in play; Config
// switches it on.
PickUpBoosters* BoostersPoolController::MakePickUp(BoosterType type) {
    const std::string poolName = "BoosterPickUp_" + std::string(ToString(type));
    Node* node = GetScene().CreateNode(poolName, &GetNode());
    node->SetActive(false);
    node->tag = Tags::PickUp();
    node->layer = Layers::PickUp;
    auto* pickUp = AddWired<PickUpBoosters>(*node, assets);
    pickUp->BoosterType = type;
    // Kept because the node is renamed while the booster is out; ReturnToPool puts this name back.
    pickUp->poolName = poolName;
    pickUp->Trigger = Collider::AddSphere(*node, kPickUpRadius, true);
    const glm::vec4 colour = BoosterColourIn(boostersStorageSO, type);
    pickUp->body = node->CreateChild("Body");
    // Only the resting pose: the pick-up's Update sets the body's height and turn anew on each
    // frame.
    pickUp->body->SetLocalPosition({0, 1.2f, 0});
    pickUp->body->SetLocalScale(glm::vec3(1.5f));
    BuildBoosterEmblem(*pickUp->body, type, colour);
    pickUp->particleLight = MakeGlow(*node, colour);
    pickUp->statusBarBoosters = MakeOffer(*node, *pickUp, assets);
    boostersPickUp.push_back(pickUp);
    return pickUp;
}

BoostersMover* BoostersPoolController::MakeMover(BoosterType type) {
    Node* node = GetScene().CreateNode("BoosterMover_" + std::string(ToString(type)), &GetNode());
    node->SetActive(false);
    node->tag = std::string(ToString(type));
    Node* emblem = node->CreateChild("Body");
    // Much smaller in flight than on the ground, where the same emblem is scaled by 1.5.
    emblem->SetLocalScale(glm::vec3(0.6f));
    BuildBoosterEmblem(*emblem, type, BoosterColourIn(boostersStorageSO, type));
    auto* mover = node->AddComponent<BoostersMover>();
    mover->BoosterType = type;
    boostersMovers.push_back(mover);
    return mover;
}

// Busy runs from the throw until the return to the pool, so a booster still in the air counts as
// lying too.
PickUpBoosters* BoostersPoolController::LyingBooster() const {
    for (PickUpBoosters* p : boostersPickUp)
        if (p->IsBusy) return p;
    return nullptr;
}

PickUpBoosters* BoostersPoolController::GetFreePickUp(BoosterType type) {
    for (PickUpBoosters* p : boostersPickUp)
        if (!p->IsBusy && p->BoosterType == type) return p;
    // An empty pool grows by one instead of refusing; the new object stays in it for later use.
    return MakePickUp(type);
}

BoostersMover* BoostersPoolController::GetFreeMover(BoosterType type) {
    for (BoostersMover* m : boostersMovers)
        if (!m->IsBusy && m->BoosterType == type) return m;
    return MakeMover(type);
}

// Picks the quarter of the zone the booster is aimed at, leaving out the one the hero stands in,
// so that it does not come down on top of the hero.
glm::vec3 BoostersPoolController::LandingCentre(const glm::vec3& zonePosition) const {
    const Node* hero = dependencyContainerSO ? dependencyContainerSO->Hero().HeroNode() : nullptr;
    const auto heroQuarter = hero ? QuarterOf(zonePosition, hero->Position()) : std::nullopt;
    constexpr std::array<PlayerDirectionAtPlatform, 4> all = {
        PlayerDirectionAtPlatform::DownRight, PlayerDirectionAtPlatform::DownLeft,
        PlayerDirectionAtPlatform::UpRight, PlayerDirectionAtPlatform::UpLeft};
    std::array<PlayerDirectionAtPlatform, 4> others{};
    int count = 0;
    // An empty heroQuarter equals no quarter, so without a hero all four remain and count is 4.
    // With the hero in DownLeft, others holds DownRight, UpRight and UpLeft, and count is 3.
    for (PlayerDirectionAtPlatform q : all)
        if (q != heroQuarter) others[static_cast<std::size_t>(count++)] = q;
    const PlayerDirectionAtPlatform chosen = others[static_cast<std::size_t>(Random::Range(0, count))];
    return QuarterCentre(zonePosition, horizontalAndVerticalSize, chosen);
}

void BoostersPoolController::ThrowPickUp(const glm::vec3& start, Node* zone, BoosterType type,
                                         Callback callback) {
    // One booster in the world at a time: while one is out, a further throw is dropped and its
    // callback is not called.
    if (LyingBooster() || !zone) return;
    // Checked before a pick-up is taken, since GetFreePickUp would otherwise build one for a kind
    // the catalogue does not know.
    if (!boostersStorageSO || !boostersStorageSO->ReturnSettings(type)) {
        Log::Error("no booster of the kind " + NameOrNumber(type) + " to throw");
        return;
    }
    PickUpBoosters* pickUp = GetFreePickUp(type);
    // Placed before Config, because the jump sets off from wherever the node is.
    pickUp->GetNode().SetPosition(start);
    // A local is enough: Config asks it for the landing point before it returns and keeps no
    // pointer to it.
    const BoosterLandingSpot spot(
        PhysicsWorld::For(GetScene()), dependencyContainerSO ? &dependencyContainerSO->Navigation() : nullptr,
        dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr, kOfferRadius);
    pickUp->Config(LandingCentre(zone->Position()), std::move(callback), &spot);
    boostersStorageSO->MarkDropTime();
    ++boostersStorageSO->tally.dropped;
}

// Sends a model of the kind from `from` to the target. The callback goes along to the mover, which
// is positioned first so that the flight begins at the right place.
void BoostersPoolController::Launch(const glm::vec3& from, Node* target, BoosterType type, Callback callback,
                                    bool scaleEnd, bool withJump, bool directionMove) {
    BoostersMover* mover = GetFreeMover(type);
    mover->GetNode().SetPosition(from);
    mover->Config(target, std::move(callback), scaleEnd, withJump, directionMove, 0.0f);
}

}  // namespace eh
