/*
 * Runs the countdown of day and night and tells the rest of the game about it through events.
 * Level starts, and the first unlock after the tutorial, lead to StartTimer, which launches one
 * routine. The routine lowers the player record's CurrencySessionDuration once a second; when it
 * runs out, EndPeriod flips the period, refills the count and calls LevelStarted for the next
 * routine. Period and remaining time live in the record, not here, so a stopped clock can go on
 * from where it was.
 */
#include "game/defence/GlobalTimer.h"

#include "engine/runtime/Time.h"
#include "game/ads/Metrica.h"
#include "game/config/EnemiesStorage.h"
#include "game/config/GameStorage.h"
#include "game/core/AttackTimerEvents.h"
#include "game/core/DependencyContainer.h"
#include "game/core/EnemiesControllerEvents.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/GamePanelControllerEvents.h"
#include "game/core/LocationZonesEvents.h"
#include "game/core/TimerGamePanelEvents.h"
#include "game/core/TutorialControllerEvents.h"
#include "game/core/UIControllerEvents.h"
#include "game/save/AutoSaver.h"
#include "game/save/PlayerStorage.h"

namespace eh {

void GlobalTimer::Awake() {
    if (dependencyContainerSO) dependencyContainerSO->GlobalTimer = this;
}

void GlobalTimer::OnEnable() {
    GameManagerEvents::PlayerLoadedAction.Add(this, [this] { GameLoaded(); });
    GameManagerEvents::PrepareLevelAction.Add(this, [this] { GameLoaded(); });
    GameManagerEvents::LevelStartAction.Add(this, [this] { LevelStarted(); });
    GameManagerEvents::LevelFinishAction.Add(this, [this](LevelResult result) { LevelFinished(result); });
    LocationZonesEvents::UnlockedNewZoneAction.Add(this, [this] { UnlockedNewZone(); });
    TutorialControllerEvents::TutorialTargetChangedAction.Add(this, [this] { UnlockedNewZone(); });
    StopTimerAction.Add(this, [this] { StopTimer(); });
}

void GlobalTimer::OnDisable() {
    // The handlers hold this object's pointer, so each subscription made in OnEnable has to be
    // taken back here.
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    GameManagerEvents::PrepareLevelAction.Remove(this);
    GameManagerEvents::LevelStartAction.Remove(this);
    GameManagerEvents::LevelFinishAction.Remove(this);
    LocationZonesEvents::UnlockedNewZoneAction.Remove(this);
    TutorialControllerEvents::TutorialTargetChangedAction.Remove(this);
    StopTimerAction.Remove(this);
}

// The countdown is not touched: a start of the game has just set a full Day, a change of world
// keeps what was left and goes on as Day.
void GlobalTimer::GameLoaded() {
    ChangeTimeOfDay(TimeOfDay::Day);
    StopTimerRoutine();
}

void GlobalTimer::LevelStarted() {
    // Needed although StartTimer stops the routine too: StartTimer returns before its own stop
    // when the clock may not run.
    StopTimerRoutine();
    StartTimer();
    if (autoSaver) autoSaver->StartAutoSaver();
}

void GlobalTimer::StartTimer() {
    PlayerData* record = Record();
    const bool run = RunCondition();
    const bool day = record && record->CurrencyTimeOfDay == TimeOfDay::Day;
    // Raised ahead of the early return, so the timer is also hidden when the clock may not run.
    GamePanelControllerEvents::ShowTimerAction.Raise(run && day);
    if (!run || !record) return;
    // Two routines at once would both lower the same count and make time run double.
    StopTimerRoutine();
    timerRoutine_ = StartRoutine(TimerRoutine());
    // Stays true from here on, so UnlockedNewZone does not restart a clock that StopTimer has
    // halted.
    timerEverStarted_ = true;
    // The attack begins here, so EndPeriod has to put Night into the record before it calls
    // LevelStarted.
    if (!day) EnemiesControllerEvents::StartSpawnSpidersAction.Raise();
}

// The first unlock or tutorial step after the tutorial's end starts the clock for the first time.
void GlobalTimer::UnlockedNewZone() {
    if (InGame() && !timerEverStarted_) StartTimer();
}

void GlobalTimer::StopTimer() {
    // The record keeps its remaining count, and a later StartTimer goes on from there.
    StopTimerRoutine();
    GamePanelControllerEvents::ShowTimerAction.Raise(false);
}

void GlobalTimer::LevelFinished(LevelResult) {
    StopTimerRoutine();
}

void GlobalTimer::ChangeTimeOfDay(TimeOfDay timeOfDay) {
    PlayerData* record = Record();
    if (record) {
        // Written before the event is raised, so a listener that reads the record finds the new
        // period.
        record->CurrencyTimeOfDay = timeOfDay;
        // The day number rises at nightfall, so a night and the daytime after it share one number.
        if (timeOfDay == TimeOfDay::Night) record->AddCurrencyDay(1);
    }
    if (timeOfDay == TimeOfDay::Night) ++nightsSeen_;
    TimeOfDayChangedAction.Raise(timeOfDay);
    if (dependencyContainerSO) {
        dependencyContainerSO->ShowedDangerousMainBuild = false;
        dependencyContainerSO->ShowedDangerousWalls = false;
    }
}

bool GlobalTimer::Running() const {
    return IsRoutineRunning(timerRoutine_);
}

// The first decrement comes before the first wait: a period of D seconds switches after D - 1.
Routine GlobalTimer::TimerRoutine() {
    bool firstPass = true;
    // The record is fetched anew after each wait, and the routine ends by itself once there is
    // none.
    while (PlayerData* record = Record()) {
        if (firstPass && record->CurrencyTimeOfDay == TimeOfDay::Day)
            UIControllerEvents::ShowUIPanelAloneAction.Raise(UIPanelType::PopUpAttack);
        firstPass = false;
        GamePanelControllerEvents::ShowTimerAction.Raise(record->CurrencyTimeOfDay == TimeOfDay::Day);
        --record->CurrencySessionDuration;
        TimerGamePanelEvents::UpdateTimerAction.Raise();
        GamePanelControllerEvents::UpdateGameTimerAction.Raise(record->CurrencySessionDuration);
        if (record->CurrencyTimeOfDay == TimeOfDay::Night)
            AttackTimerEvents::UpdateAttackTimerAction.Raise(record->CurrencySessionDuration);
        // A count that was already 0 on entry is now -1 and ends the period on this very pass.
        if (record->CurrencySessionDuration > 0) {
            co_await RealSeconds(1.0f);
            continue;
        }
        // Two periods that both end on their first pass would switch each other for ever.
        if (switching_) co_await RealSeconds(1.0f);
        EndPeriod(*record);
        co_return;  // LevelStarted has started the next period's routine
    }
}

// Called from inside the routine that LevelStarted then stops and replaces, so TimerRoutine must
// do nothing but return after this call.
void GlobalTimer::EndPeriod(PlayerData& record) {
    const bool nightOver = record.CurrencyTimeOfDay == TimeOfDay::Night;
    if (nightOver) ReportAttackOver(record);
    ChangeTimeOfDay(nightOver ? TimeOfDay::Day : TimeOfDay::Night);
    // Set after the switch is announced: listeners of TimeOfDayChangedAction still find the
    // used-up count in the record.
    record.CurrencySessionDuration = nightOver ? DayLength() : NightLength();
    // True only while LevelStarted runs. A new routine that uses up its count within that call
    // sees the flag and waits a second before it switches, which keeps EndPeriod from nesting
    // without end.
    switching_ = true;
    LevelStarted();
    switching_ = false;
}

void GlobalTimer::ReportAttackOver(const PlayerData& record) const {
    const int seconds = static_cast<int>(Time::time - GameManagerEvents::StartLevelTime);
    Metrica::EndLevelEvent("spider_attack", record.currencyDay, seconds);
    if (dependencyContainerSO && dependencyContainerSO->Gates) dependencyContainerSO->Gates->RepairFences();
}

bool GlobalTimer::RunCondition() const {
    const PlayerData* record = Record();
    if (!record || !dependencyContainerSO) return false;
    // While either condition fails, StartTimer launches nothing and the count stands still.
    return dependencyContainerSO->Tutorial().TutorialIsComplite() &&
           record->ConcreteWorld != WorldType::Tutorial;
}

bool GlobalTimer::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

PlayerData* GlobalTimer::Record() const {
    return playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
}

int GlobalTimer::DayLength() const {
    // Without the storage a day falls back to a count of 60, as a night does below.
    return gameStorageSO ? gameStorageSO->GameParameters().SessionDurationDay : 60;
}

int GlobalTimer::NightLength() const {
    return enemiesStorageSO ? enemiesStorageSO->EnemiesBalance.GetBattleDuration() : 60;
}

void GlobalTimer::StopTimerRoutine() {
    StopRoutine(timerRoutine_);
}

}  // namespace eh
