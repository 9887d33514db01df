#pragma once

#include <string>

#include "../defence/DefenceTestScene.h"
#include "game/buildings/Stand.h"
#include "game/hero/HeroPresence.h"
#include "game/save/PlayerData.h"

namespace eh::test {

// A stand of `points` artifact points whose price bar (and drop volume) stands at the hero's feet.
inline std::string StandObject(int points, int index = 1, const char* name = "Stand") {
    return R"({"template": "stands/stand", "name": ")" + std::string(name) + R"(", "position": [0, 0, -2.6],
               "settings": {"StandIndex": )" +
           std::to_string(index) + R"(, "points": )" + std::to_string(points) + "}}";
}

struct StandTestScene : DefenceTestScene {
    // The hero's body, as its mover gives it, is what touches pick-ups; its presence collider is
    // what signs and bars hear.
    StandTestScene() {
        Collider::AddCapsule(*hero, 0.35f, 1.8f, false)->SetCenter({0, 0.9f, 0});
        AddHeroPresence(*hero);
    }

    // Holds the stick off rest while keeping the hero where it stands.
    void HoldStick(float seconds) {
        const glm::vec3 at = hero->Position();
        joystick->SetInput({1e-3f, 0.0f}, true);
        for (float t = 0; t < seconds; t += kStep) {
            hero->SetPosition(at);
            scene.Tick(kStep);
        }
        hero->SetPosition(at);
    }
    Stand* AddStand(int points, int index = 1) {
        return Build(StandObject(points, index))->GetComponent<Stand>();
    }
    const WorldStand* Record(int index = 1) {
        for (const WorldStand& s :
             storage.concretePlayerData->GetCurrencyWorld(WorldType::Basic).WorldStands.worldStands)
            if (s.StandIndex == index) return &s;
        return nullptr;
    }
    int Saved(int index = 1) {
        const WorldStand* record = Record(index);
        return record && !record->Resources.inventoryItems.empty()
                   ? record->Resources.inventoryItems[0].CollectedCount
                   : -1;
    }
};

}  // namespace eh::test
