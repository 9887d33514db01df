/*
 * Stages a grid of monster bodies near the hero once, then keeps one row of them attacking on a
 * timer. Update waits until a game is running and has a hero, then calls Stage, which fills the
 * grid through Place; Place gets the sideways offset from Across. Stage collects the biters that
 * Update later triggers.
 */
#include "game/boot/MonsterShowcase.h"

#include <string>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/config/EnemiesStorage.h"
#include "game/core/DependencyContainer.h"
#include "game/core/OffscreenTargetEvents.h"
#include "game/hero/AnimationController.h"
#include "game/presentation/GameScreen.h"

namespace eh {

namespace {

// The order sets how far back a row stands and which kRowYaw entry it takes; RowCount must stay
// last, as it sizes that array and ends the loop in Stage.
enum Row { Walking, Biting, Dead, RowCount };

constexpr float kRowDepth = 3.0f;  // rows stand this far apart, away from the camera
// Walkers show their side, biters lunge toward the camera (+z), the dead lie as they fell.
constexpr float kRowYaw[RowCount] = {90.0f, 20.0f, 0.0f};

}  // namespace

void MonsterShowcase::Update() {
    if (!staged_ && dependencyContainerSO && dependencyContainerSO->InGame)
        if (Node* hero = dependencyContainerSO->Hero().HeroNode()) Stage(*hero);
    if (!staged_ || Time::time < nextBite_) return;
    // nextBite_ starts at zero, so the first bite comes in the frame of staging. Later ones count
    // from the frame that bit, so a late frame moves the rest back.
    nextBite_ = static_cast<float>(Time::time) + biteEvery;
    for (AnimationController* biter : biters_)
        biter->animator.SetTrigger(Animator::StringToHash("Attack"));
}

void MonsterShowcase::Stage(Node& hero) {
    // Set before the catalogue is checked, so a missing catalogue is not tried again every frame.
    staged_ = true;
    if (screen) screen->SetTimeOfDay(TimeOfDay::Night, 0.0f);
    if (!enemiesStorageSO) return;
    Node* stage = GetScene().CreateNode("MonsterShowcase");
    const int kinds = static_cast<int>(enemiesStorageSO->enemies.size());
    for (int row = 0; row < RowCount; ++row)
        for (int kind = 0; kind < kinds; ++kind) {
            AnimationController* animation = Place(*stage, kind, row, kinds, hero.Position());
            // A kind without a body leaves a gap; the others keep their places, since Across
            // counts every kind.
            if (!animation) continue;
            if (row == Walking) {
                animation->SetState(1.0f);
                OffscreenTargetEvents::AddOffscreenTargetAction(&animation->GetNode());
            }
            if (row == Biting) biters_.push_back(animation);
            if (row == Dead) animation->Death();
        }
}

// The boss takes the room of two.
float MonsterShowcase::Across(int kind, int kinds) const {
    auto width = [this](int k) {
        return enemiesStorageSO->enemies[static_cast<std::size_t>(k)].EnemyType == EnemyType::SirenBoss
                   ? 2.0f
                   : 1.0f;
    };
    float total = 0.0f, before = 0.0f;
    for (int k = 0; k < kinds; ++k) {
        if (k < kind) before += width(k);
        total += width(k);
    }
    // The middle of this kind's slot, measured from the middle of the row. For widths 1, 1, 2 and
    // a spacing of 2.2 the total is 4, and the kinds stand at -3.3, -1.1 and 2.2.
    return (before + 0.5f * width(kind) - 0.5f * total) * spacing;
}

AnimationController* MonsterShowcase::Place(Node& parent, int kind, int row, int kinds, const glm::vec3& at) {
    const EnemyStorageItem& item = enemiesStorageSO->enemies[static_cast<std::size_t>(kind)];
    Node* monster = GetScene().CreateNode(std::string(ToString(item.EnemyType)) + "Showcase", &parent);
    // The rows stand at 1.5, 4.5 and 7.5 units behind the hero along z.
    monster->SetPosition(at +
                         glm::vec3(Across(kind, kinds), 0.0f, -1.5f - kRowDepth * static_cast<float>(row)));
    monster->SetLocalEulerAngles({0.0f, kRowYaw[row], 0.0f});
    auto* animation = monster->AddComponent<AnimationController>();
    Node* body = dependencyContainerSO->BodyFactory().CreateBody(EnemyBodyTemplate(item.Template), monster);
    if (!body) return nullptr;
    if (Node* dust = body->Find("Dust")) dust->SetActive(row == Walking);
    if (Node* marker = body->Find("TargetMarker")) marker->SetActive(row == Biting);
    return animation;
}

}  // namespace eh
