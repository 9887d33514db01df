#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/runtime/Component.h"
#include "game/boot/CampEntries.h"
#include "game/boot/NightLog.h"
#include "game/boot/PacingLog.h"
#include "game/boot/ScriptArrowFollower.h"
#include "game/boot/ScriptGatherer.h"
#include "game/boot/ZoneRoute.h"
#include "game/core/Enums.h"

namespace eh {

class ILocationNavigation;
class Joystick;
class PopUpAttack;

class DependencyContainer;
class PlayerStorage;
class Node;

// One line of a play script.
struct ScriptCommand {
    enum class Kind { Walk, WalkTo, Gather, Move, Wait, WaitUntil, Tap, Save, Quit, FollowArrow, Panel, Back };
    Kind kind = Kind::Wait;
    glm::vec2 vector{0.0f};  // walk: the point X, Z; move: the stick direction DX, DZ
    float seconds = 0.0f;
    std::string name;                                    // walkto, tap
    eh::ResourceType resource = eh::ResourceType::None;  // gather
    int count = 0;                                       // gather
    eh::TimeOfDay timeOfDay = eh::TimeOfDay::Day;        // waituntil
    eh::UIPanelType panel = eh::UIPanelType::None;       // panel
    bool along = false;                                  // panel: over the visible ones
    int line = 0;
};

// Plays a text script through the joystick, one command a line:
//   walk X Z            steer toward the world point (X, Z) until the hero is within 0.5 units
//   walkto NAME         walk over the open zones to the named node (a zone, building, workbench drop
//                       point, mine, pick-up; "Parent/Child" for a node inside another) until within
//                       its reach
//   gather RESOURCE N   mine the nearest grown mines of RESOURCE until the backpack holds N
//   move DX DZ SECONDS  hold the stick toward the world direction (DX, DZ) for that long
//   wait SECONDS        let go of the stick and wait (game time)
//   waituntil night|day let go of the stick and wait until the clock switches to that time of day
//                       (at once when it runs already)
//   follow-arrow SECONDS walk where the tutorial arrow points and act there (mine, pay, tap the
//                       building's panel) until the tutorial is complete or SECONDS have passed
//   tap NAME            tap the panel, button or world object named NAME (through tapHandler)
//                       (in walkto and tap, "{broken}" in NAME stands for the first broken section of
//                       the wall: "walkto {broken}/RepairSign", "tap {broken}RepairButton")
//   panel TYPE [along]  ask for the screen panel of that UIPanelType, alone or over the others
//   back                press the device's back key (Escape)
//   save                save the player record now
//   quit                end the script
// Blank lines and text after '#' are ignored. Commands run one after another; the first starts when
// a game is in play. A walk that stops getting closer for `stuckSeconds`, or has not arrived after
// `walkTimeout`, fails with an error line that says where the hero stood. The attack warning at the
// start of a Day is closed with its one button, as a player would, before the script goes on.
class ScriptPlayer : public Component {
public:
    DependencyContainer* dependencyContainerSO = nullptr;
    PlayerStorage* playerStorageSO = nullptr;
    // Filled by the UI layer: true when something took the tap.
    std::function<bool(const std::string&)> tapHandler;
    // Asked for the next commands once the loaded ones are played out (the bot plays this way); the
    // commands it gives replace the played ones. False ends the run; no commands asks again next frame.
    std::function<bool(std::vector<ScriptCommand>&)> moreCommands;
    // Adds further sections to the report (building levels, zones, day, ...).
    std::vector<std::function<void(nlohmann::ordered_json&)>> reportExtensions;
    // Walks pass the camp's wall through its gates, along the navigation mesh (see ZoneRoute); off,
    // they go from open tile to open tile.
    bool walkThroughGates = false;
    float arriveDistance = 0.5f;
    // A walk that has not arrived after this long is given up with an error line.
    float walkTimeout = 120.0f;
    float stuckSeconds = 3.0f;
    // A gather gives up when the backpack has not grown for this long.
    float gatherPatience = 90.0f;
    // A waituntil gives up after this long (a Day and a Night are shorter).
    float waitUntilTimeout = 900.0f;

    // Parses the script; a bad line throws std::runtime_error naming the file and line.
    void Load(const std::string& path);
    void LoadText(const std::string& text, const std::string& sourceName = "<script>");
    const std::vector<ScriptCommand>& Commands() const { return commands_; }

    bool Finished() const { return finished_; }
    int Errors() const { return errors_; }
    double SimulatedSeconds() const;
    nlohmann::ordered_json Report() const;

    void Update() override;

private:
    // Plays the commands due this frame; true when they are all played out.
    bool PlayCommands();
    void DropPlanAfterDeath();
    bool InGame() const;
    const ILocationNavigation* ThroughGates() const;
    bool Step(ScriptCommand& command);  // true when the command is done
    void CloseBlockingPanels(Joystick& joystick);
    void CloseAttackWarning();
    bool StepWaitUntil(const ScriptCommand& command);
    void Steer(const glm::vec3& worldDirection);
    void Release();
    void Begin(ScriptCommand& command);
    std::string ResolveName(const std::string& name) const;
    void BeginGather(const ScriptCommand& command);
    bool StepGather(const ScriptCommand& command);
    bool StepFollowArrow(const ScriptCommand& command);
    bool StepWalk(const ScriptCommand& command, const glm::vec3& to, float distance, float reach,
                  const std::string& target);
    glm::vec3 AimFor(const ScriptCommand& command, const glm::vec3& at, const glm::vec3& to);
    void Fail(const ScriptCommand& command, const std::string& what);
    Node* FindTarget(const std::string& name) const;
    std::string HeroPlace() const;
    FightCounters Fights() const;

    std::vector<ScriptCommand> commands_;
    std::size_t current_ = 0;
    bool started_ = false;
    bool commandBegun_ = false;
    bool finished_ = false;
    bool quit_ = false;
    int deathsSeen_ = 0;
    int errors_ = 0;
    double commandTime_ = 0.0;
    double startTime_ = 0.0;
    Node* walkTarget_ = nullptr;
    std::string name_;  // the current command's name with its placeholders filled in
    ZoneRoute route_;
    bool routePlanned_ = false;
    glm::vec3 lastAim_{0.0f};
    ScriptGatherer gatherer_;
    ScriptArrowFollower follower_;
    int gatherFrom_ = 0;  // what the backpack held when the gather began; -1 for a product
    PacingLog pacing_;
    NightLog nights_;
    CampEntries campEntries_;
    float closest_ = 0.0f;
    double closestTime_ = 0.0;
    int startFrame_ = 0;
    PopUpAttack* attackWarning_ = nullptr;
    bool attackWarningLooked_ = false;
};

}  // namespace eh
