/*
 * Turns joystick input into the hero's movement, facing and animation, and applies game events to
 * its tools, outfit, health, placement and boosters. Awake() wires the hero into the shared
 * container and its stats, OnEnable() subscribes to the events, and LateUpdate() then runs the
 * movement step and lets the camera point trail behind. ShootTarget splits that step: while it is
 * set the hero turns to the monster and may walk sideways or backwards, otherwise it faces where
 * it walks. HeroToolSet and HeroToolType are set together by ChangeTools(), and mining depends on
 * both.
 */
#include "game/hero/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterMover.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/config/BoosterStorage.h"
#include "game/config/GameStorage.h"
#include "game/contracts/IEnemy.h"
#include "game/contracts/IMine.h"
#include "game/core/CineCameraControllerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EquipmentBuildEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/Joystick.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerTrigger.h"
#include "game/resources/MineDetector.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// Accepts null, so optional models need no check at the callers, and calls SetActive() only when
// the state really changes.
void Show(Node* node, bool on) {
    if (node && node->ActiveSelf() != on) node->SetActive(on);
}

// Radians from +Z toward +X: (0, 0, 1) gives 0 and (1, 0, 0) gives pi/2, hence x as the first
// argument.
float YawOf(const glm::vec3& forward) {
    return std::atan2(forward.x, forward.z);
}

void Face(Node& node, const glm::vec3& forward) {
    // A direction with almost no horizontal part has no usable yaw, so the node keeps its
    // rotation.
    if (forward.x * forward.x + forward.z * forward.z < 1e-12f) return;
    node.SetRotation(glm::angleAxis(YawOf(forward), glm::vec3(0, 1, 0)));
}

// Signed angle in degrees about the up axis from one direction to another.
float SignedAngleAboutUp(const glm::vec3& from, const glm::vec3& to) {
    const float angle = AngleBetween(from, to);
    // The y of the cross product supplies the side: from +Z to +X gives +90, from +X to +Z gives
    // -90.
    const float sign = glm::cross(from, to).y < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

}  // namespace

bool PlayerController::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

// Sources are tried in order: the propertyValue callback, the configured balance, then fixed
// fallbacks that let the hero work without storages. Mining speed falls back to 0.6, health to 100
// and everything else to 1.
float PlayerController::PropertyValue(PlayerPropertyType type) const {
    if (propertyValue) return propertyValue(type);
    if (gameStorageSO) return gameStorageSO->GameParameters().BuildBalances.GetCurrencyPropertyValue(type);
    switch (type) {
        case PlayerPropertyType::MineSpeed:
            return 0.6f;
        case PlayerPropertyType::Health:
            return 100.0f;
        default:
            return 1.0f;
    }
}

float PlayerController::BaseSpeed() const {
    return playerStorageSO ? playerStorageSO->PlayerParams.BaseSpeed : 5.0f;
}

// ---------------------------------------------------------------- life cycle

void PlayerController::Awake() {
    if (dependencyContainerSO) {
        dependencyContainerSO->PlayerController = this;
        dependencyContainerSO->SetHero(this);
    }
    targetTransform = &GetNode();
    if (!characterController) characterController = GetNode().GetComponent<CharacterMover>();
    if (!animatorController) animatorController = GetNode().GetComponent<AnimationController>();
    Node* pivot = cameraPivot ? cameraPivot : &GetNode();
    // The camera follows this separate node rather than the hero, which lets LateUpdate() smooth
    // the motion. It starts on the pivot so there is no opening glide.
    cameraPivotMover = GetScene().CreateNode("Camera Pivot Mover");
    cameraPivotMover->SetPosition(pivot->Position());
    if (playerStats) {
        playerStats->playerController = this;
        // Evaluated at each call, so a changed balance or a replaced propertyValue shows in the
        // maximum health without wiring it again.
        playerStats->maxPlayerHealth = [this] {
            return static_cast<int>(PropertyValue(PlayerPropertyType::Health));
        };
    }
}

void PlayerController::OnEnable() {
    GameManagerEvents::LevelStartAction.Add(this, [this] { PrepareToLevel(); });
    GameManagerEvents::PrepareLevelAction.Add(this, [this] { Prepare(); });
    GameManagerEvents::ChangeEquipmentAction.Add(this, [this](int level) {
        LoadSurvivorSkin(level);
        SetSpearLevel(level);
        // The new equipment's health counts at once: the fireplace heals up to it.
        if (playerStats) playerStats->RefreshMaxHealth();
    });
    EquipmentBuildEvents::UpgradeEquipmentAction.Add(this, [this] { SetLevelTool(); });
    ChangePlayerPointAction.Add(this,
                                [this](Node* point, bool parented) { MovePlayerToPoint(point, parented); });
    BoostPlayerAction.Add(this, [this](BoosterType type) { BoostPlayer(type); });
    GameManagerEvents::GameStartAction.Add(this, [this] {
        CineCameraControllerEvents::ChangeCameraTargetAction.Raise(CameraType::Game, cameraPivotMover,
                                                                   FollowType::All);
    });
}

// Handlers were added with this object as their key. A new subscription in OnEnable() needs its
// counterpart here, or its lambda would outlive the hero it captures.
void PlayerController::OnDisable() {
    GameManagerEvents::LevelStartAction.Remove(this);
    GameManagerEvents::GameStartAction.Remove(this);
    GameManagerEvents::PrepareLevelAction.Remove(this);
    GameManagerEvents::ChangeEquipmentAction.Remove(this);
    EquipmentBuildEvents::UpgradeEquipmentAction.Remove(this);
    ChangePlayerPointAction.Remove(this);
    BoostPlayerAction.Remove(this);
}

void PlayerController::OnDestroy() {
    // Another hero may have registered itself since; its entry must not be cleared.
    if (dependencyContainerSO && dependencyContainerSO->PlayerController == this)
        dependencyContainerSO->PlayerController = nullptr;
    if (dependencyContainerSO) dependencyContainerSO->Forget(static_cast<IHero*>(this));
}

void PlayerController::PrepareToLevel() {
    IsMove = true;
    RegisterAsEnemyTarget();
    if (playerStats) playerStats->Config();
    if (mineDetector) mineDetector->StartCheck();
    if (playerTrigger) playerTrigger->UpdateTrigger();
}

Collider* PlayerController::TargetCollider() const {
    return characterController ? characterController->Capsule() : nullptr;
}

// Does nothing without a current location or a body capsule, so both must exist by the time
// PrepareToLevel() runs for monsters to find the hero.
void PlayerController::RegisterAsEnemyTarget() {
    LocationZones* location = dependencyContainerSO ? dependencyContainerSO->CurrencyWorld : nullptr;
    if (location && TargetCollider()) location->EnemiesTarget.AddEnemiesTargetObject(TargetCollider(), this);
}

void PlayerController::Prepare() {
    if (animatorController) animatorController->ResetState();
    // Having a tool in hand also matters for mining: CanMining() refuses while HeroToolType is
    // None.
    ChangeTools(HeroToolType::Axe);
    if (playerStats) playerStats->ShowHealthBar(false);
    if (playerStorageSO)
        CineCameraControllerEvents::ChangeCameraOffsetAction.Raise(
            playerStorageSO->PlayerParams.CameraBaseOffset);
}

// ---------------------------------------------------------------- frame step

void PlayerController::LateUpdate() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyJoystick) MovementStep();
    if (cameraPivotMover) {
        const glm::vec3 target = (cameraPivot ? cameraPivot : &GetNode())->Position();
        const glm::vec3 p = cameraPivotMover->Position();
        // Closes a share of the gap each frame: at 0.02 s that is 0.05, or 5%. The clamp keeps a
        // frame longer than 0.4 s from overshooting the hero. It runs after the movement step, so
        // it aims at this frame's position.
        cameraPivotMover->SetPosition(p + (target - p) * std::clamp(Time::deltaTime * 2.5f, 0.0f, 1.0f));
    }
}

void PlayerController::UpdateMoveParticle(bool moving) {
    if (moveParticle) Show(moveParticle, moving);
}

void PlayerController::MovementStep() {
    const Joystick& joystick = *dependencyContainerSO->CurrencyJoystick;
    const float dt = Time::deltaTime;
    // Must stay ahead of the IsMove return, otherwise the particle would keep showing after
    // movement is switched off.
    UpdateMoveParticle(IsMove && (joystick.Horizontal() != 0.0f || joystick.Vertical() != 0.0f));
    if (!IsMove) return;
    Node& node = GetNode();
    // Both axes are negated, so pushing the stick right moves the hero toward -X. A freeze only
    // zeroes the input; the rest of the step, gravity included, goes on.
    const glm::vec3 input =
        freezeeMove ? glm::vec3(0.0f) : glm::vec3(-joystick.Horizontal(), 0.0f, -joystick.Vertical());

    groundedPlayer = characterController && characterController->IsGrounded();
    // Drops the fall speed gathered in earlier frames once the hero stands, so it does not build
    // up on the ground. Upward speed is kept.
    if (groundedPlayer && playerVelocity.y < 0.0f) playerVelocity.y = 0.0f;
    // Height 0 is the floor of the world: a hero that sank below it is put back, whatever the
    // mover reports.
    if (node.Position().y < 0.0f) {
        playerVelocity.y = 0.0f;
        const glm::vec3 p = node.Position();
        node.SetPosition({p.x, 0.0f, p.z});
    }

    // Stopping is sharper than starting. At 0.02 s a released stick closes the whole gap (50 *
    // 0.02 = 1), while a held one closes a fifth per frame (10 * 0.02 = 0.2).
    const float k = (input.x == 0.0f && input.z == 0.0f) ? 50.0f : 10.0f;
    moveVector += (input - moveVector) * std::clamp(k * dt, 0.0f, 1.0f);
    const float speed = playerStorageSO ? playerStorageSO->PlayerParams.MoveSpeed() : BaseSpeed();
    const glm::vec3 displacement = moveVector * dt * speed * speedScalar;
    if (characterController) {
        characterController->Move(displacement);
    } else {
        node.SetPosition(node.Position() + displacement);
    }

    // At most one of the two turning calls acts in a frame, as both test ShootTarget in opposite
    // ways. The animation comes last because it compares the movement with the facing they leave.
    FaceMoveDirection(glm::vec3(joystick.Direction(), 0.0f));
    CheckMiningTarget();
    TurnToShootTarget();
    ForgetDeadEnemy();
    if (animatorController) animatorController->EnableWarMode(ShootTarget != nullptr);
    UpdateWarAnimation(joystick.Direction());

    // Gravity is a second, separate move. The speed added here is cleared at the top of a later
    // step once the hero is grounded.
    if (node.Position().y >= 0.0f) {
        playerVelocity.y += gravityValue * dt;
        if (characterController) characterController->Move(playerVelocity * dt);
    }
}

// Needs a held stick as well as movement, so the hero keeps its facing while it slows down after
// release. In war mode TurnToShootTarget() owns the rotation.
void PlayerController::FaceMoveDirection(const glm::vec3& joystickDirection) {
    if (moveVector == glm::vec3(0.0f) || glm::dot(joystickDirection, joystickDirection) < 1e-10f ||
        ShootTarget)
        return;
    const glm::vec3 forward = GetNode().Forward();
    Face(GetNode(), forward + (moveVector - forward) * std::clamp(Time::deltaTime * 50.0f, 0.0f, 1.0f));
}

void PlayerController::TurnToShootTarget() {
    if (ShootTarget) {
        glm::vec3 to = ShootTarget->Position() - GetNode().Position();
        to.y = 0.0f;
        if (glm::dot(to, to) > 1e-10f) {
            const float current = YawOf(GetNode().Forward());
            float delta = YawOf(to) - current;
            // Brings the difference into -pi..pi so the hero takes the short way round: from 170
            // to -170 degrees the raw -340 becomes +20.
            while (delta > glm::pi<float>())
                delta -= glm::two_pi<float>();
            while (delta < -glm::pi<float>())
                delta += glm::two_pi<float>();
            // Caps the turn at 2000 degrees per second: at 0.02 s a frame turns up to 40 degrees,
            // so a half turn takes five frames.
            const float maxStep = glm::radians(2000.0f) * Time::deltaTime;
            const float yaw = current + std::clamp(delta, -maxStep, maxStep);
            GetNode().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
        }
    }
}

// Frees the slot of the monster after the hero once that monster is dead. One without stats counts
// as dead too.
void PlayerController::ForgetDeadEnemy() {
    if (!currencyEnemy) return;
    const HeroStats* stats = currencyEnemy->SpiderStats();
    if (!stats || stats->Health <= 0 || stats->IsDead) currencyEnemy = nullptr;
}

void PlayerController::UpdateWarAnimation(const glm::vec2& joystickDirection) {
    if (!animatorController) return;
    if (ShootTarget) {
        float f = 0.0f, g = 0.0f;
        if (moveVector != glm::vec3(0.0f)) {
            // Picks the blend from the angle between movement and facing: f is forward or
            // backward, g is the side step. Walking toward +X and +Z equally while facing +Z gives
            // -45, so f = 1 and g = 1; an angle of 160 gives f = -1 and g = 0, a plain walk
            // backwards.
            const float a = SignedAngleAboutUp(moveVector, GetNode().Forward());
            f = std::abs(a) > 90.0f ? -1.0f : 1.0f;
            if (std::abs(a) > 20.0f && std::abs(a) < 150.0f) g = a < 0.0f ? 1.0f : -1.0f;
        }
        // How far the stick is pushed scales both parts, so a released stick yields (0, 0) even
        // while the hero is still slowing down.
        const float m = glm::length(joystickDirection);
        animatorController->SetState(g * m, f * m);
    } else {
        const float velocity = characterController ? glm::length(characterController->Velocity()) : 0.0f;
        animatorController->SetState(std::clamp(velocity / BaseSpeed() * speedScalar, 0.0f, maxMoveSpeed));
    }
}

// ---------------------------------------------------------------- tools and models

void PlayerController::ChangeTools(eh::HeroToolType type) {
    // Cleared first, so a type without a matching set leaves the hero empty-handed. HeroToolSet
    // points into heroToolSets, so that vector must not grow or be rebuilt while a tool is held.
    HeroToolSet = nullptr;
    HeroToolType = HeroToolType::None;
    for (auto& set : heroToolSets) {
        if (set.HeroToolType == type) {
            Show(set.Tool, true);
            HeroToolType = set.HeroToolType;
            HeroToolSet = &set;
            // Reads HeroToolSet and HeroToolType, so both must be assigned before this call.
            SetLevelTool();
        } else {
            Show(set.Tool, false);
        }
        Show(set.Trail, false);
    }
}

// Same switch, keyed by what the tool can mine. Give each resource to one set: with several
// matches the last is held here, while GetToolsForResource() returns the first.
void PlayerController::ChangeTools(ResourceType resource) {
    HeroToolSet = nullptr;
    HeroToolType = HeroToolType::None;
    for (auto& set : heroToolSets) {
        if (set.Mines(resource)) {
            Show(set.Tool, true);
            HeroToolType = set.HeroToolType;
            HeroToolSet = &set;
            SetLevelTool();
        } else {
            Show(set.Tool, false);
        }
        Show(set.Trail, false);
    }
}

eh::HeroToolSet* PlayerController::GetToolsForResource(ResourceType resource) {
    for (auto& set : heroToolSets)
        if (set.Mines(resource)) return &set;
    return nullptr;
}

eh::HeroToolSet* PlayerController::GetToolsOfType(eh::HeroToolType type) {
    for (auto& set : heroToolSets)
        if (set.HeroToolType == type) return &set;
    return nullptr;
}

// Reads the Basic world's buildings whichever world is being played; without a save the level is
// 0, the first model.
int PlayerController::BasicBuildLevel(BuildType type) const {
    if (!playerStorageSO || !playerStorageSO->concretePlayerData) return 0;
    return playerStorageSO->concretePlayerData->GetCurrencyWorld(WorldType::Basic)
        .WorldBuilds.GetBuildLevel(type);
}

// Levels past the end show the last model: with three models, level 5 shows index 2. An empty list
// is allowed.
static void ShowOnly(std::vector<Node*>& models, int level) {
    for (Node* m : models)
        Show(m, false);
    if (models.empty()) return;
    Show(models[std::clamp(level, 0, static_cast<int>(models.size()) - 1)], true);
}

void PlayerController::SetLevelTool() {
    if (!HeroToolSet) return;
    const BuildType building = HeroToolType == HeroToolType::Spear ? BuildType::Armory : BuildType::Equipment;
    ShowOnly(HeroToolSet->LevelTools, BasicBuildLevel(building));
}

// The argument is ignored; the spear on the back follows the saved Armory level.
void PlayerController::SetSpearLevel(int) {
    ShowOnly(spearBackLevels, BasicBuildLevel(BuildType::Armory));
}

void PlayerController::LoadSurvivorSkin(int level) {
    ShowOnly(survivorSkins, level);
    if (!InGame() || !playerBodyContainer || !Tweens::Instance()) return;
    Node* body = playerBodyContainer;
    // Ends a shake still running on the body, so quick upgrades do not stack. The completion step
    // then brings the scale back to 1.
    Tweens::Kill(body);
    Tweens::ShakeScale(body, 0.5f, glm::vec3(0.5f, 0.0f, 0.5f), 10, 90.0f, true).OnComplete([body] {
        Tweens::Scale(body, 1.0f, 0.2f);
    });
}

void PlayerController::EnableToolTrail(bool on) {
    if (HeroToolSet && HeroToolSet->Trail) Show(HeroToolSet->Trail, on);
}

// ---------------------------------------------------------------- placement, hits, boosters

void PlayerController::MovePlayerToPoint(Node* point, bool parented) {
    if (!point) return;
    // A tween still running on the hero would move it away from the point again.
    if (Tweens::Instance()) Tweens::Kill(&GetNode());
    GetNode().SetPosition(point->Position());
    GetNode().SetRotation(point->Rotation());
    GetNode().SetParent(parented ? point : nullptr, true);
    playerVelocity = glm::vec3(0.0f);
}

// The direction is unused: a hit plays the effect and the animation but does not displace the
// hero.
void PlayerController::Push(const glm::vec3&) {
    if (playerStats && playerStats->IsDead) return;
    PlayDamagedEffectAction.Raise();
    if (animatorController) animatorController->Hit();
}

void PlayerController::OnDeath() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyWorld)
        MovePlayerToPoint(dependencyContainerSO->CurrencyWorld->PlayerSpawnPoint, false);
    const int maxHealth = playerStats ? playerStats->GetMaxPlayerHealth() : 100;
    // The saved health is refilled before Config() is called, so a respawn does not start from the
    // health the hero died with.
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        playerStorageSO->concretePlayerData->CurrencyHealth = maxHealth;
    if (playerStats) playerStats->Config();
}

// The argument is ignored; a freeze lasts one real second. Stopping the earlier routine makes a
// new freeze count in full: one at 0.6 s ends at 1.6 s, where the old routine would have released
// the hero at 1.0 s.
void PlayerController::StartFreezeMove(float) {
    StopRoutine(freezeRoutine_);
    freezeRoutine_ = StartRoutine(FreezeRoutine());
}

Routine PlayerController::FreezeRoutine() {
    freezeeMove = true;
    co_await RealSeconds(1.0f);
    freezeeMove = false;
}

void PlayerController::BoostPlayer(BoosterType type) {
    switch (type) {
        case BoosterType::Health:
            if (playerStats) playerStats->SetHealth(playerStats->MaxHealth);
            break;
        // A second mining booster is ignored while one runs. Otherwise its routine would save the
        // boosted value as the normal one and restore that at the end.
        case BoosterType::Mining:
            if (const BoostersSettings* s =
                    boosterStorageSO ? boosterStorageSO->ReturnSettings(type) : nullptr)
                if (!miningBoost_)
                    StartRoutine(
                        MiningBoostRoutine(s->multiplayParameter, static_cast<float>(s->durationBooster)));
            break;
        case BoosterType::Damage:
            if (attacker) attacker->BoostAttack();
            break;
        default:
            break;
    }
}

Routine PlayerController::MiningBoostRoutine(float multiplay, float duration) {
    miningBoost_ = true;
    const float kept = multiplayMining;
    // The fraction is dropped: a multiplier of 1 boosted by 2.5 becomes 2.
    multiplayMining = std::trunc(multiplayMining * multiplay);
    co_await Seconds(duration);
    multiplayMining = kept;
    miningBoost_ = false;
}

}  // namespace eh

namespace eh {

Node* PlayerController::HeroNode() const {
    return node();
}

Node* PlayerController::BackpackPoint() const {
    return PackagePoint ? PackagePoint : node();
}

}  // namespace eh
