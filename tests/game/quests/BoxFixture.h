#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/buildings/CampFixture.h"
#include "game/enemies/Enemy.h"
#include "game/quests/ArtifactBox.h"
#include "game/quests/ArtifactBoxMonsters.h"
#include "game/quests/ArtifactBoxPuzzle.h"
#include "game/quests/ArtifactBoxQuest.h"
#include "game/quests/ArtifactBoxRoots.h"
#include "game/quests/BoxRoots.h"
#include "game/quests/KeyBoxButton.h"
#include "game/quests/KeyBoxUI.h"
#include "game/quests/KeyBoxUIButton.h"
#include "game/quests/KeyBoxUIMonsters.h"
#include "game/quests/KeyBoxUIPuzzle.h"
#include "game/quests/KeyBoxUIQuest.h"
#include "game/quests/KeyBoxUIRoots.h"
#include "game/save/PlayerInventory.h"
#include "game/ui/InventoryList.h"
#include "game/ui/WidgetTaps.h"

namespace eh::test {

// Boxes built the way the scene kinds build them: the box, its panel with container, open button
// and presence area, and what its kind needs (guards, floor buttons, roots).
class BoxTest : public CampTest {
protected:
    // The play HUD's backpack column runs the refresh cycle the boxes' panels follow.
    void SetUp() override {
        CampTest::SetUp();
        hud = AddWired<InventoryList>(*scene.CreateNode("Backpack"), assets);
    }

    template <class Box, class Panel>
    Box* MakeBox(const std::string& name, int index, std::vector<BoxContent> price = {}) {
        holder_ = scene.CreateNode("holder");
        holder_->SetActive(false);
        Node* node = scene.CreateNode(name, holder_);
        node->SetLocalPosition({10, 0, 0});
        auto* box = AddWired<Box>(*node, assets);
        box->boxIndex = index;
        box->BoxUnlockResources = std::move(price);
        box->boxContents = {{ResourceType::FireArtifact, 2}};
        box->bodyContainer = node->CreateChild("Body");
        box->lid = box->bodyContainer->CreateChild("Lid");
        box->particleOpened = node->CreateChild("ReadyGlow");
        Node* panelNode = node->CreateChild("KeyBoxUI");
        auto* panel = AddWired<Panel>(*panelNode, assets);
        panel->artifactBox = box;
        panel->UIContainer = panelNode->CreateChild("Container");
        panel->UIButton = panelNode->CreateChild(name + "OpenButton")->AddComponent<KeyBoxUIButton>();
        panel->statusBarTrigger = StatusBarTrigger::Create(*node->CreateChild("TriggerZone"), 1.6f, assets);
        box->keyBoxUI = panel;
        return box;
    }
    // Wakes what MakeBox and the kind's extras built.
    void Wake(ArtifactBox* box) {
        box->GetNode().SetParent(nullptr);
        scene.DestroyImmediate(holder_);
        holder_ = nullptr;
    }

    Enemy* AddGuard(ArtifactBoxMonsters* box) {
        Node* n = box->GetNode().CreateChild("Guard" + std::to_string(box->Enemies.size()));
        auto* guard = AddWired<Enemy>(*n, assets);
        guard->EnemyType = EnemyType::Siren;
        box->Enemies.push_back(guard);
        return guard;
    }
    KeyBoxButton* AddButton(ArtifactBoxPuzzle* box, int number) {
        Node* n = box->GetNode().CreateChild("KeyBoxButton" + std::to_string(number));
        auto* button = AddWired<KeyBoxButton>(*n, assets);
        button->ButtonNumber = number;
        button->parentArtifactBox = box;
        button->moveButtonTransform = n->CreateChild("Top");
        return button;
    }
    void SetCode(ArtifactBoxPuzzle* box, std::vector<int> code) {
        auto* panel = dynamic_cast<KeyBoxUIPuzzle*>(box->keyBoxUI);
        for (int n : code)
            panel->NumericChests.push_back({n, "", false});
    }
    BoxRoots* AddRoots(ArtifactBoxRoots* box, int health, int pieces) {
        Node* n = box->GetNode().CreateChild("Roots");
        auto* roots = AddWired<BoxRoots>(*n, assets);
        roots->fullHealth = roots->health = health;
        roots->mineCollider = Collider::AddSphere(*n, 1.0f, true);
        for (int i = 0; i < pieces; ++i)
            roots->treeElements.push_back(n->CreateChild("Root" + std::to_string(i)));
        box->BoxRoots = roots;
        return roots;
    }

    // The box once the refresh cycle has come round to it (0.1 s a listener).
    void Look() { Run(0.15f); }
    KeyBoxUIButton& Button(ArtifactBox* box) { return *box->keyBoxUI->UIButton; }
    // Taps the open button as a player would; false when it takes no tap.
    bool TapOpen(ArtifactBox* box) { return ClickWidget(Button(box).GetNode()); }
    PlayerArtifactBox& Record(int index) { return World().WorldArtifact.GetBoxArtifactData(index); }

    InventoryList* hud = nullptr;
    Node* holder_ = nullptr;
};

}  // namespace eh::test
