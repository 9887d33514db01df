#pragma once

#include <vector>

#include "engine/runtime/Event.h"
#include "game/core/Enums.h"
#include "game/core/JsonDateTime.h"
#include "game/save/CoinTween.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerTutorialTask.h"
#include "game/save/PlayerWorld.h"

namespace eh {

// All progress of a player: the one record the save document holds. Fields are listed in the
// order of the document.
class PlayerData {
public:
    WorldType ConcreteWorld = WorldType::Basic;
    int playerCoins = 0;
    int playerLevel = 1;
    int currencyDay = 0;
    int currencyNights = 0;
    int totalLiveDays = 0;
    int CountSkipAttacks = 0;
    bool ActiveTutorialArrow = true;
    bool PickUpFreeBooster = false;
    int CurrencyHealth = 100;
    TimeOfDay CurrencyTimeOfDay = TimeOfDay::Day;
    int CurrencySessionDuration = 0;  // seconds left in the running phase
    PlayerInventory playerInventory;
    std::vector<PlayerWorld> PlayerWorlds;
    bool TutorialCompleted = false;
    TutorialTaskType CurrencyTaskTutorial = TutorialTaskType::None;
    std::vector<PlayerTutorialTask> PlayerTutorialTasks;
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    bool isRateUs = false;
    JsonDateTime dateLastRateTry;
    int rateTries = 0;
    bool canTryRAteUs = true;
    bool IsGDPRUsed = false;
    JsonDateTime timeLastSession;
    eh::PlayerADS PlayerADS;

    // Raised at every step of the coin counter.
    static inline Event<> PlayerChangeCoinAction;

    PlayerData();

    template <class F>
    void Fields(F& f) {
        f("ConcreteWorld", ConcreteWorld);
        f("playerCoins", playerCoins);
        f("playerLevel", playerLevel);
        f("currencyDay", currencyDay);
        f("currencyNights", currencyNights);
        f("totalLiveDays", totalLiveDays);
        f("CountSkipAttacks", CountSkipAttacks);
        f("ActiveTutorialArrow", ActiveTutorialArrow);
        f("PickUpFreeBooster", PickUpFreeBooster);
        f("CurrencyHealth", CurrencyHealth);
        f("CurrencyTimeOfDay", CurrencyTimeOfDay);
        f("CurrencySessionDuration", CurrencySessionDuration);
        f("playerInventory", playerInventory);
        f("PlayerWorlds", PlayerWorlds);
        f("TutorialCompleted", TutorialCompleted);
        f("CurrencyTaskTutorial", CurrencyTaskTutorial);
        f("PlayerTutorialTasks", PlayerTutorialTasks);
        f("isMusicOn", isMusicOn);
        f("isSoundOn", isSoundOn);
        f("isVibrationOn", isVibrationOn);
        f("isRateUs", isRateUs);
        f("dateLastRateTry", dateLastRateTry);
        f("rateTries", rateTries);
        f("canTryRAteUs", canTryRAteUs);
        f("IsGDPRUsed", IsGDPRUsed);
        f("timeLastSession", timeLastSession);
        f("PlayerADS", PlayerADS);
    }

    // The record of the world being played / of a given world. A document that lacks a world's
    // record gets a fresh one, so these never fail.
    PlayerWorld& GetCurrencyWorld() { return GetCurrencyWorld(ConcreteWorld); }
    PlayerWorld& GetCurrencyWorld(WorldType worldType);
    // Adds a fresh record for every world the list lacks (a document from an older game).
    void EnsureWorldRecords();

    int GetBuiltCount(WorldType worldType);
    int GetBuiltCount() const;

    // Completes a running coin tween, then runs the counter to current + coin.
    void ChangeCoins(int coin);

    void AddPlayerLevel(int count) { playerLevel += count; }
    void AddCurrencyDay(int day);
    void AddCurrencyNight(int night) { currencyNights += night; }
    void AddSkipAttack(int count) { CountSkipAttacks += count; }
    void ResetDays() { currencyDay = currencyNights = 0; }

    void SetSoundStatus(bool on) { isSoundOn = on; }
    void SetMusicStatus(bool on) { isMusicOn = on; }
    void SetVibrationStatus(bool on) { isVibrationOn = on; }
    void SetPlayerWorld(WorldType worldType) { ConcreteWorld = worldType; }
    void ChangeTutorialArrowStatus(bool status) { ActiveTutorialArrow = status; }
    void AcceptGDPR() { IsGDPRUsed = true; }

    int PlayerCoins() const { return playerCoins; }
    int PlayerLevel() const { return playerLevel; }
    int PlayerDay() const { return currencyDay; }
    int PlayerNights() const { return currencyNights; }
    int TotalDays() const { return totalLiveDays; }

private:
    CoinTween coinTween_;
};

}  // namespace eh
