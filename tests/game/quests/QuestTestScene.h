#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataNode.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/config/GameStorage.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/Joystick.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/Tags.h"
#include "game/hero/HeroPresence.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerTrigger.h"
#include "game/quests/Quest.h"
#include "game/resources/PickUpResource.h"
#include "game/save/PlayerStorage.h"
#include "game/world/LocationZones.h"
#include "support/SceneTicks.h"

namespace eh::test {

// A location in play with a hero (its contact trigger and presence, a joystick at rest) at the
// origin, and quests built from data by the game's own scene kinds. Frames are 0.02 s. A saved
// document given to it is the record a new start of the game reads.
struct QuestTestScene {
    explicit QuestTestScene(const std::string& savedDocument = "") {
        Time::Reset();
        RegisterAllKinds();
        storage.concretePlayerData = std::make_unique<PlayerData>();
        if (!savedDocument.empty()) ReadJson(savedDocument, *storage.concretePlayerData);
        registry.InGame = true;
        ConfigureGameLayers(physics);

        Node* locationNode = Inactive("Location");
        location = AddWired<LocationZones>(*locationNode, assets);
        locationNode->SetActive(true);
        registry.CurrencyWorld = location;

        Node* stick = Inactive("Joystick");
        AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);

        hero = Inactive("Hero");
        hero->tag = Tags::Player();
        hero->layer = Layers::Player;
        hero->SetPosition({0.0f, 0.0f, -20.0f});
        controller = AddWired<PlayerController>(*hero, assets);
        controller->PackagePoint = hero;
        Node* contact = scene.CreateNode("PlayerTrigger", hero);
        contact->layer = Layers::Player;
        Collider::AddSphere(*contact, 0.4f, true);
        AddWired<PlayerTrigger>(*contact, assets);
        AddHeroPresence(*hero);
        hero->SetActive(true);
        AdManager::ADRequestedAction.Add(this, [this](const std::string& key) { adverts.push_back(key); });
    }
    ~QuestTestScene() { AdManager::ADRequestedAction.Remove(this); }

    Node* Inactive(const char* name) {
        Node* n = scene.CreateNode(name);
        n->SetActive(false);
        return n;
    }

    // One quest of the data's form, built under the location and woken once its references are
    // resolved, as the game wakes a world; then the player's record is announced.
    template <class Q>
    Q* Build(const std::string& json) {
        Node* holder = scene.CreateNode("Quests", &location->GetNode());
        holder->SetActive(false);
        SceneBuilder builder(scene, EH_DATA_DIR);
        builder.assets = assets;
        Node* node = builder.BuildObject(DataNode::Parse(json, "test object"), holder);
        builder.ResolveReferences();
        holder->SetActive(true);
        return node->GetComponentInChildren<Q>(true);
    }
    void PlayerLoaded() {
        registry.LocationLoaded = true;
        GameManagerEvents::PlayerLoadedAction.Raise();
    }
    // The saved document as the game writes it.
    std::string SavedDocument() const { return WriteJson(*storage.concretePlayerData); }

    // The hero walks onto the key; true when a key reached the backpack.
    bool TakeKey(Quest& quest) {
        const int before = Keys();
        StandAt(quest.pickUpResource->GetNode().Position());
        Advance(0.3f);
        return Keys() > before;
    }
    void StandAt(const glm::vec3& at) { hero->SetPosition(at); }
    PlayerInventory& Backpack() { return storage.concretePlayerData->playerInventory; }
    int Keys() { return Backpack().GetResourceCount(ResourceType::Key); }
    const WorldQuest* Record(QuestType type) {
        for (const WorldQuest& q :
             storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic).WorldQuests.worldQuests)
            if (q.QuestType == type) return &q;
        return nullptr;
    }

    void Advance(float seconds) { TickFor(scene, seconds, kStep); }
    template <class F>
    bool RunUntil(F done, float seconds) {
        return TickUntil(scene, done, seconds, kStep);
    }

    static constexpr float kStep = 0.02f;

    Scene scene;
    Tweens tweens{scene};
    PhysicsWorld physics{scene};
    DependencyContainer registry;
    PlayerStorage storage;
    GameStorage gameStorage;
    SharedAssets assets{
        .dependencyContainer = &registry, .playerStorage = &storage, .gameStorage = &gameStorage};
    LocationZones* location = nullptr;
    Node* hero = nullptr;
    PlayerController* controller = nullptr;
    std::vector<std::string> adverts;
};

}  // namespace eh::test
