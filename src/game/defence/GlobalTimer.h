#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/core/GlobalTimerEvents.h"

namespace eh {

class AutoSaver;
class DependencyContainer;
class EnemiesStorage;
class GameStorage;
class PlayerData;
class PlayerStorage;

// The game clock. Counts the running period (Day or Night) down once per real-time second in the
// player record, switches to the other period when the count runs out and announces every switch
// with TimeOfDayChangedAction. A Night is an attack: the monsters start coming; at its end the
// attack is reported and the fences are mended.
class GlobalTimer : public Component, public GlobalTimerEvents {
public:
    GameStorage* gameStorageSO = nullptr;
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    EnemiesStorage* enemiesStorageSO = nullptr;
    AutoSaver* autoSaver = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void GameLoaded();
    void LevelStarted();
    void StartTimer();
    void UnlockedNewZone();
    void StopTimer();
    void LevelFinished(LevelResult result);
    void ChangeTimeOfDay(TimeOfDay timeOfDay);

    bool Running() const;
    // Switches to Night seen since the scene started (the run report's "nightsSeen").
    int NightsSeen() const { return nightsSeen_; }

private:
    Routine TimerRoutine();
    bool RunCondition() const;
    bool InGame() const;
    PlayerData* Record() const;
    int DayLength() const;
    int NightLength() const;
    void EndPeriod(PlayerData& record);
    void ReportAttackOver(const PlayerData& record) const;
    void StopTimerRoutine();

    RoutineHandle timerRoutine_;
    bool timerEverStarted_ = false;  // the handle of a stopped routine still counts as started
    int nightsSeen_ = 0;
    bool switching_ = false;  // inside the switch at the end of a period
};

}  // namespace eh
