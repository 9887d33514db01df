/*
 * Stands in for a monster in the combat and mining tests, answering the IEnemy interface from
 * plain fields that a test can set or read. Damage is passed on to the attached HeroStats, so
 * health follows the game's own rules, while the other calls record the request or do nothing.
 */
#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Node.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemy.h"

namespace eh::test {

// A monster as the fighting code sees it: a node with its health, optional bones, and a record of
// what was done to it.
class FakeEnemy final : public Component, public IEnemy {
public:
    // Has to be assigned before the first GetDamage or Health call, since both use it without a
    // check.
    HeroStats* stats = nullptr;
    std::vector<Node*> bones;
    bool agentEnabled = true;
    bool turrelTarget = true;
    bool targetedMarker = false;
    IEnemyTarget* target = nullptr;
    int changeTargetCalls = 0;
    AttackerType whoAttack = AttackerType::None;

    Node* EnemyNode() const override { return node(); }
    HeroStats* SpiderStats() const override { return stats; }
    EnemyType GetEnemyType() const override { return EnemyType::Cat; }
    EnemyState GetEnemyState() const override { return EnemyState::Move; }
    bool IsAgentEnabled() const override { return agentEnabled; }
    const std::vector<Node*>& Bones() const override { return bones; }
    bool TurrelTarget() const override { return turrelTarget; }
    void GetDamage(int damage, AttackerType attackerType) override {
        stats->Damage(damage, this);
        // A hit from None leaves the last real attacker in place: Tower followed by None still
        // reads Tower.
        if (attackerType != AttackerType::None) whoAttack = attackerType;
    }
    void ChangeTarget(IEnemyTarget* newTarget) override {
        target = newTarget;
        // The count also grows when the same target is set again, which target alone would not
        // show.
        ++changeTargetCalls;
    }
    void ShowEnemyTargetedContainer(bool show) override { targetedMarker = show; }
    void AddStolenResource(ResourceType, int) override {}

    int Health() const { return stats->Health; }
};

}  // namespace eh::test
