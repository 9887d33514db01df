/*
 * Takes mining hits on a stone until its health runs out, then completes the quest and frees the
 * key. StartMine applies the damage, calls Destruct on the last point and plays the hit effect,
 * which also hides pieces to match the health left. The idle shake and the hit tweens share
 * bodyContainer, so whichever starts first kills the tweens running there. Load puts a completed
 * quest straight into its mined-out state.
 */
#include "game/quests/QuestCrystalStone.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/SoundManagerEvents.h"
#include "game/resources/PiecesMine.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

namespace {
bool Tweening() {
    return Tweens::Instance() != nullptr;
}
}  // namespace

void QuestCrystalStone::Awake() {
    ZoneParent = GetNode().GetComponentInParent<Zone>();
    Destructed = false;
    health = fullHealth;
    StartIdleShake();
}

void QuestCrystalStone::Start() {
    if (!ResourceTransform) ResourceTransform = &GetNode();
    // The collider is registered with the location so that a contact with it can be matched to
    // this mine.
    if (LocationZones* location = Location(); location && mineCollider)
        location->MineObjects.AddMineObject(this, mineCollider);
    if (circleTarget) circleTarget->SetActive(false);
}

void QuestCrystalStone::OnQuestEnable() {
    if (!Destructed) StartIdleShake();
}

void QuestCrystalStone::OnQuestDisable() {
    idleShake_.Kill();
}

// The pose is reset before the active check, so an inactive stone still ends up upright and
// centred, just without the endless loop. OnQuestEnable starts the loop later.
void QuestCrystalStone::StartIdleShake() {
    if (!bodyContainer || !Tweening()) return;
    Tweens::Kill(bodyContainer);
    bodyContainer->SetLocalRotation(glm::quat(1, 0, 0, 0));
    bodyContainer->SetLocalPosition(glm::vec3(0.0f));
    if (!GetNode().ActiveInHierarchy()) return;
    idleShake_ = Tweens::ShakeRotation(bodyContainer, 0.5f, glm::vec3(0.3f), 1, 90.0f, true)
                     .SetLoops(-1)
                     .SetVisualOnly();
}

// Returns the damage really taken, capped by the health left: with health 3 and countDamage 5 it
// returns 3 and the stone is destroyed. A destroyed stone returns 0 and plays no effect.
int QuestCrystalStone::StartMine(int countDamage, Node* package, bool) {
    packageTarget_ = package;
    if (Destructed) return 0;
    const int damage = std::min(health, countDamage);
    health -= damage;
    if (health <= 0) Destruct();
    // Comes after Destruct so that the last hit also shows its effect; Destructed is set by then,
    // which keeps the idle shake from coming back.
    PlayHitEffect();
    return damage;
}

void QuestCrystalStone::PlayHitEffect() {
    if (bodyContainer && Tweening()) {
        Node* body = bodyContainer;
        idleShake_ = {};
        Tweens::Kill(body);
        Tweens::ShakeRotation(body, 0.2f, glm::vec3(1, 3, 1), 6, 90.0f, true).OnComplete([body] {
            Tweens::LocalRotate(body, glm::vec3(0.0f), 0.2f);
        });
        Tweens::ShakePosition(body, 0.2f, glm::vec3(0.02f, 0.0f, 0.02f), 10, 90.0f, true).OnComplete([body] {
            body->SetLocalPosition(glm::vec3(0.0f));
        });
        // The scale goes back to 1 before the idle shake resumes, because StartIdleShake resets
        // rotation and position but not scale.
        Tweens::ShakeScale(body, 0.2f, glm::vec3(0.05f, 0.1f, 0.05f), 10, 90.0f, true)
            .OnComplete([this, body] {
                Tweens::Scale(body, 1.0f, 0.1f).OnComplete([this] {
                    if (!Destructed) StartIdleShake();
                });
            });
    }
    const glm::vec3 at = GetNode().Position();
    ParticleControllerEvents::PlayParticleAction.Raise(at + particleDamagedOffset, particleTypeDamaged);
    if (usePartcles)
        ParticleControllerEvents::PlayParticleAction.Raise(at + glm::vec3(0.0f, 1.0f, 0.0f),
                                                           ParticleType::DamageTree);
    const int pieces = static_cast<int>(treeElements.size());
    // The count comes from the health left and not from the number of hits, so one strong hit can
    // hide several pieces.
    HidePieces(PiecesMine::HiddenPieces(std::max(health, 0), fullHealth, pieces));
}

// Hides the first count entries and shows the others, so a smaller count brings pieces back and 0
// shows the whole stone. Null entries are skipped.
void QuestCrystalStone::HidePieces(int count) {
    for (int i = 0; i < static_cast<int>(treeElements.size()); ++i)
        if (treeElements[static_cast<std::size_t>(i)])
            treeElements[static_cast<std::size_t>(i)]->SetActive(i >= count);
}

int QuestCrystalStone::VisiblePieces() const {
    return static_cast<int>(std::count_if(treeElements.begin(), treeElements.end(),
                                          [](const Node* piece) { return piece && piece->ActiveSelf(); }));
}

void QuestCrystalStone::Destruct() {
    Destructed = true;
    if (circleTarget) circleTarget->SetActive(false);
    if (mineCollider) mineCollider->SetEnabled(false);
    Completed();
    if (treeCollider) treeCollider->SetEnabled(false);
}

void QuestCrystalStone::Completed() {
    MakeKeyTakeable();
    ChangeQuestStatus(true);
    RefreshKeyTrigger();
}

// Makes the stone minable again with full health, all its pieces and its mine collider. The quest
// status and the key are left as they are.
void QuestCrystalStone::Restore() {
    health = fullHealth;
    if (bodyContainer) {
        bodyContainer->SetLocalPosition(glm::vec3(0.0f));
        // Starts turned by 120 degrees so that the stone spins back into place over 0.25 seconds
        // before the idle shake begins.
        bodyContainer->SetLocalEulerAngles(glm::vec3(0.0f, 120.0f, 0.0f));
        if (Tweening()) {
            idleShake_ = {};
            Tweens::Kill(bodyContainer);
            Tweens::LocalRotate(bodyContainer, glm::vec3(0.0f), 0.25f, RotateMode::FastBeyond360)
                .OnComplete([this] { StartIdleShake(); });
        } else {
            bodyContainer->SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
        bodyContainer->SetActive(true);
    }
    HidePieces(0);
    if (mineCollider) mineCollider->SetEnabled(true);
    Destructed = false;
}

void QuestCrystalStone::ResetMine() {
    Destructed = false;
    health = fullHealth;
    StartIdleShake();
}

void QuestCrystalStone::EnableCircleTarget(bool on) {
    if (!circleTarget) return;
    Node* ring = circleTarget;
    if (!Tweening()) {
        ring->SetActive(on);
        return;
    }
    // Stops a grow or shrink still under way, so that quick on and off calls don't pull the ring
    // both ways.
    Tweens::Kill(ring);
    if (on) {
        ring->SetActive(true);
        Tweens::Scale(ring, 1.0f, 0.2f);
    } else {
        // The ring stays active until it has shrunk to nothing; switching it off at once would
        // hide the animation.
        Tweens::Scale(ring, 0.0f, 0.2f).OnComplete([ring] { ring->SetActive(false); });
    }
}

void QuestCrystalStone::PlaySoundMining() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(hitSound);
}

void QuestCrystalStone::Load() {
    Quest::Load();
    if (IsCompleted) {
        Destructed = true;
        // Health and pieces are set directly, with no hit, so no particles or tweens play on
        // loading.
        health = 0;
        Completed();
        HidePieces(static_cast<int>(treeElements.size()));
        if (treeCollider) treeCollider->SetEnabled(false);
        if (mineCollider) mineCollider->SetEnabled(false);
    } else {
        Save();
    }
    FinishLoad(IsCompleted);
}

}  // namespace eh
