/*
 * Declares a quest that is also a mine: the IMine calls wear down its health, and the quest side
 * turns the end of that health into a completed task. Scene nodes and colliders are plain pointers
 * filled in from outside, and the code checks most of them for null before use.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/contracts/IMine.h"
#include "game/quests/Quest.h"
#include "game/resources/MineMotion.h"

namespace eh {

class Collider;
class Node;

// Mine the crystal stone to the end: each hit takes a piece off it, and the last one frees the key.
class QuestCrystalStone : public Quest, public IMine {
public:
    Node* bodyContainer = nullptr;
    Node* circleTarget = nullptr;
    Collider* mineCollider = nullptr;
    bool usePartcles = true;
    // Hidden from the front of the list as health falls, so the order decides which piece goes
    // first.
    std::vector<Node*> treeElements;
    Collider* treeCollider = nullptr;
    // Runs from fullHealth down to 0; Awake overwrites it with fullHealth.
    int health = 10;
    int fullHealth = 10;
    ParticleType particleTypeDamaged = ParticleType::StoneDamaged;
    glm::vec3 particleDamagedOffset{0.0f};
    SoundType hitSound = SoundType::PickCrystal;

    QuestCrystalStone() { QuestType = eh::QuestType::QuestCrystalStone; }

    void Load() override;

    int StartMine(int countDamage, Node* package, bool player) override;
    void Destruct() override;
    void Restore() override;
    void ResetMine();
    void EnableCircleTarget(bool on) override;
    void PlaySoundMining() override;
    // Pieces shown now.
    int VisiblePieces() const;

    void Awake() override;
    void Start() override;

protected:
    void OnQuestEnable() override;
    void OnQuestDisable() override;

private:
    void Completed();
    void StartIdleShake();
    void PlayHitEffect();
    void HidePieces(int count);

    Node* packageTarget_ = nullptr;
    MineMotion motion_;
};

}  // namespace eh
