/*
 * Builds a booster configuration in code, so that tests can choose factors and times without
 * loading game data. The store is returned by value; a caller that hands out a pointer to it must
 * keep it alive for as long as the pointer is used.
 */
#pragma once

#include <initializer_list>

#include "game/config/BoosterStorage.h"

namespace eh::test {

// A small catalogue: every kind may drop from both sources with weight 1; health boosters below 0.3
// of full health; drops 20 to 25 s apart.
inline BoosterStorage BoosterCatalogue(float mining = 2.0f, float damage = 3.0f, int duration = 30,
                                       int lifeTime = 60) {
    BoosterStorage store;
    // Health takes only lifeTime from the arguments: its duration is fixed at 1 and it sets no
    // factor. Members not named here keep the defaults of their type.
    store.boosters = {{.boosterType = BoosterType::Health,
                       .nameBooster = "生命药水",
                       .durationBooster = 1,
                       .lifeTimeBooster = lifeTime},
                      {.boosterType = BoosterType::Damage,
                       .nameBooster = "狂暴之矛",
                       .formatDescriptionBooste = "投矛伤害 {0}，持续 {1} 秒",
                       .multiplayParameter = damage,
                       .durationBooster = duration,
                       .lifeTimeBooster = lifeTime},
                      {.boosterType = BoosterType::Mining,
                       .nameBooster = "丰收之镐",
                       .formatDescriptionBooste = "采集产量 {0}，持续 {1} 秒",
                       .multiplayParameter = mining,
                       .durationBooster = duration,
                       .lifeTimeBooster = lifeTime}};
    // With equal weights, no kind is favoured over another among those that may drop.
    for (BoosterType type : {BoosterType::Health, BoosterType::Damage, BoosterType::Mining})
        store.raritySettings.push_back(
            {.unitRarity = type,
             .weight = 1.0f,
             .boosterDropType = {BoosterDropType::Enemy, BoosterDropType::Mining}});
    store.boostersParameters.procentFormMaxHealthFromDrop = 0.3f;
    return store;
}

}  // namespace eh::test
