#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/storage/DataNode.h"
#include "game/core/Enums.h"

namespace eh {

class IBalanceProgress;

// Curves that turn the day number into the monsters' health and damage, the length of a night and
// the number of attackers kept alive at once. Every value is the base plus the curve at the day,
// truncated toward zero.
class EnemiesBalance {
public:
    const IBalanceProgress* progress = nullptr;  // for the record's day number

    int baseHealth = 100;
    AnimationCurve healthMultiplierCurve;
    int baseDamage = 1;
    AnimationCurve damageMultiplierCurve;
    AnimationCurve damageMultiplierCurveWalls;
    AnimationCurve battleDurationCurve;
    AnimationCurve spidersCountCurve;
    std::vector<ResourceType> ignoreResources;
    int baseHealthLocation = 100;
    AnimationCurve healthMultiplierCurveLocation;
    int baseDamageLocation = 1;
    AnimationCurve damageMultiplierCurveLocation;
    int baseBossHealth = 1000;
    AnimationCurve healthBossMultiplierCurve;
    int baseBossDamage = 1;
    AnimationCurve damageBossMultiplierCurve;
    AnimationCurve damageBossMultiplierCurveWalls;

    int GetCurrencyHealth(int day) const { return baseHealth + At(healthMultiplierCurve, day); }
    int GetCurrencyDamage(int day) const { return baseDamage + At(damageMultiplierCurve, day); }
    int GetCurrencyDamageWalls(int day) const { return baseDamage + At(damageMultiplierCurveWalls, day); }
    int GetCurrencyHealthLocation(int day) const {
        return baseHealthLocation + At(healthMultiplierCurveLocation, day);
    }
    int GetCurrencyDamageLocation(int day) const {
        return baseDamageLocation + At(damageMultiplierCurveLocation, day);
    }
    int GetCurrencyHealthBoss(int day) const { return baseBossHealth + At(healthBossMultiplierCurve, day); }
    int GetCurrencyBossDamage(int day) const { return baseBossDamage + At(damageBossMultiplierCurve, day); }
    int GetCurrencyBossDamageWalls(int day) const {
        return baseBossDamage + At(damageBossMultiplierCurveWalls, day);
    }

    // Seconds of night at the record's day number.
    int GetBattleDuration() const { return At(battleDurationCurve, CurrencyDay()); }
    // Attackers kept alive at once at the record's day number.
    int GetSpiderCountInScene() const { return At(spidersCountCurve, CurrencyDay()); }
    bool IsIgnoreResource(ResourceType resourceType) const;

    int CurrencyDay() const;

    static EnemiesBalance FromData(const DataNode& data);

private:
    static int At(const AnimationCurve& curve, int day) {
        return static_cast<int>(curve.Evaluate(static_cast<float>(day)));
    }
};

}  // namespace eh
