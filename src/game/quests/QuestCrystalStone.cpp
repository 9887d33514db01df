#include "game/quests/QuestCrystalStone.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/runtime/Node.h"
#include "game/core/ParticleControllerEvents.h"
#include "game/core/SoundManagerEvents.h"
#include "game/resources/PiecesMine.h"
#include "game/world/LocationZones.h"
#include "game/world/Zone.h"

namespace eh {

void QuestCrystalStone::Awake() {
    ZoneParent = GetNode().GetComponentInParent<Zone>();
    Destructed = false;
    health = fullHealth;
    StartIdleShake();
}

void QuestCrystalStone::Start() {
    if (!ResourceTransform) ResourceTransform = &GetNode();
    if (LocationZones* location = Location(); location && mineCollider)
        location->MineObjects.AddMineObject(this, mineCollider);
    if (circleTarget) circleTarget->SetActive(false);
}

void QuestCrystalStone::OnQuestEnable() {
    if (!Destructed) StartIdleShake();
}

void QuestCrystalStone::OnQuestDisable() {
    motion_.PauseIdle();
}

void QuestCrystalStone::StartIdleShake() {
    motion_.StartIdle(bodyContainer, GetNode());
}

int QuestCrystalStone::StartMine(int countDamage, Node* package, bool) {
    packageTarget_ = package;
    if (Destructed) return 0;
    const int damage = std::min(health, countDamage);
    health -= damage;
    if (health <= 0) Destruct();
    PlayHitEffect();
    return damage;
}

void QuestCrystalStone::PlayHitEffect() {
    motion_.PlayHit(bodyContainer, [this] {
        if (!Destructed) StartIdleShake();
    });
    const glm::vec3 at = GetNode().Position();
    ParticleControllerEvents::PlayParticleAction.Raise(at + particleDamagedOffset, particleTypeDamaged);
    if (usePartcles)
        ParticleControllerEvents::PlayParticleAction.Raise(at + glm::vec3(0.0f, 1.0f, 0.0f),
                                                           ParticleType::DamageTree);
    const int pieces = static_cast<int>(treeElements.size());
    HidePieces(PiecesMine::HiddenPieces(std::max(health, 0), fullHealth, pieces));
}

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

void QuestCrystalStone::Restore() {
    health = fullHealth;
    motion_.PlayRegrow(bodyContainer, [this] { StartIdleShake(); });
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
    MineMotion::EnableCircleTarget(circleTarget, on);
}

void QuestCrystalStone::PlaySoundMining() {
    SoundManagerEvents::PlaySomeSoundOnce.Raise(hitSound);
}

void QuestCrystalStone::Load() {
    Quest::Load();
    if (IsCompleted) {
        Destructed = true;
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
