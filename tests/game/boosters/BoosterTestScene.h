/*
 * Sets up a scene for playing with boosters and gives tests short calls to throw one and to stand
 * by it. The constructor builds the joystick, the pool with its countdown and the zone, activating
 * the wired nodes only once their fields are set. Throw goes through the event that the game uses,
 * and advert requests end up as keys in a list.
 */
#pragma once

#include <string>
#include <vector>

#include "BoosterCatalogue.h"
#include "engine/runtime/Node.h"
#include "game/ads/AdManager.h"
#include "game/boosters/BoosterControllUI.h"
#include "game/boosters/BoostersPoolController.h"
#include "game/boosters/PickUpBoosters.h"
#include "game/boosters/StatusBarBoosters.h"
#include "game/contracts/StatusBarTrigger.h"
#include "game/core/Joystick.h"
#include "game/hero/CombatTestScene.h"

namespace eh::test {

// The combat scene's hero with a joystick, the booster pool with its countdown, a zone node at
// (12, 0, 0) to throw boosters onto and the adverts' requests recorded.
struct BoosterTestScene : CombatTestScene {
    explicit BoosterTestScene(BoosterStorage catalogue = BoosterCatalogue()) {
        boosters = std::move(catalogue);
        Node* stick = scene.CreateNode("Joystick");
        stick->SetActive(false);
        joystick = AddWired<Joystick>(*stick, assets);
        stick->SetActive(true);

        // The node stays inactive until the pool sizes and the countdown's panel are set, so
        // whatever the components do on activation finds them in place.
        Node* poolNode = scene.CreateNode("BoostersPool");
        poolNode->SetActive(false);
        pool = AddWired<BoostersPoolController>(*poolNode, assets);
        pool->assets = assets;
        pool->countPoolBoostersPickUp = 1;
        pool->countPoolBoostersMovers = 1;
        Node* countdownNode = scene.CreateNode("BoosterControllUI", poolNode);
        countdown = AddWired<BoosterControllUI>(*countdownNode, assets);
        // The panel is a child node, so hiding it leaves the countdown's own node active.
        countdown->visabilityTransform = scene.CreateNode("BoosterTimerPanel", countdownNode);
        poolNode->SetActive(true);

        zone = scene.CreateNode("Zone");
        zone->SetPosition({12, 0, 0});
        AdManager::ADRequestedAction.Add(this, [this](const std::string& key) { adverts.push_back(key); });
    }
    // ADRequestedAction outlives the scene and its handler holds `this`; left subscribed, it would
    // write into a destroyed vector.
    ~BoosterTestScene() { AdManager::ADRequestedAction.Remove(this); }

    // Returns whatever booster lies in the world afterwards: the new one, an earlier one if this
    // throw was refused, or null if there is none. The point raised has to match the zone's
    // position.
    PickUpBoosters* Throw(BoosterType type) {
        BoostersPoolControllerEvents::PlayBoosterPickUPAction.Raise({12, 0, 0}, zone, type, nullptr);
        return pool->LyingBooster();
    }
    // Puts the hero at the lying booster and lets its window open.
    void StandAt(PickUpBoosters& booster) {
        hero->SetPosition(booster.GetNode().Position());
        booster.statusBarBoosters->statusBarTrigger->HeroEntered();
        // Longer than the 0.4 s of rest the window waits for; the stick must not be moving.
        Advance(0.5f);
    }
    bool FreeTaken() const { return storage.concretePlayerData->PickUpFreeBooster; }

    Joystick* joystick = nullptr;
    BoostersPoolController* pool = nullptr;
    BoosterControllUI* countdown = nullptr;
    Node* zone = nullptr;
    std::vector<std::string> adverts;
};

}  // namespace eh::test
