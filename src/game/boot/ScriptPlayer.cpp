/*
 * Turns a text script into a list of commands and plays them one after another on the running
 * game, steering the hero's stick, tapping widgets and raising panel events. A mistake in the
 * script text throws while loading, before anything is played; a command that goes wrong during
 * play is logged and counted. Update drives it once a frame: it feeds the statistics, clears what
 * hides the stick, then lets PlayCommands begin and step the current command until one needs
 * another frame. Begin resets the per-command state (start time, closest distance, planned route)
 * that the Step functions rely on. When the list runs out, moreCommands may supply a new one;
 * otherwise the player finishes, and Report gives the totals as JSON.
 */
#include "game/boot/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/device/DeviceServices.h"
#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"
#include "game/boot/NodeReach.h"
#include "game/buildings/Build.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/defence/Fence.h"
#include "game/defence/MainGates.h"
#include "game/core/UIControllerEvents.h"
#include "game/enemies/EnemiesController.h"
#include "game/hero/Attacker.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/PopUpAttack.h"
#include "game/world/LocationZones.h"

namespace eh {

namespace {

// Taken off a target's reach so that the hero stops inside it rather than on its edge, but at most
// half the reach goes: a reach of 1.0 gives 0.85, while 0.2 gives 0.1 and not 0.05.
constexpr float kReachMargin = 0.15f;

// A '#' cuts the line wherever it stands; there is no quoting, so a name given to tap or walkto
// cannot contain one.
std::string StripComment(const std::string& line) {
    const auto hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

// Throws, and so ends the loading. The member functions below call ScriptPlayer::Fail instead,
// which returns and lets the script go on.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
}

// The caller has already read `word`, so `in` stands at the first argument. Each branch reads just
// its own arguments, and what is left over is caught once at the end, except for tap and walkto,
// which take the rest of the line.
ScriptCommand ParseLine(std::istringstream& in, const std::string& word, const std::string& source,
                        int line) {
    ScriptCommand c;
    c.line = line;
    // Reads the next argument or fails with its name: "walk 3" reports that 'walk' needs Z.
    auto number = [&](const char* what) {
        float v;
        if (!(in >> v)) Fail(source, line, std::string("'") + word + "' needs " + what);
        return v;
    };
    if (word == "walk") {
        c.kind = ScriptCommand::Kind::Walk;
        c.vector.x = number("X");
        // The ground plane is X and Z, so the second number is a world Z kept in vector.y; Step
        // puts it back as (x, 0, y).
        c.vector.y = number("Z");
    } else if (word == "move") {
        c.kind = ScriptCommand::Kind::Move;
        c.vector.x = number("DX");
        c.vector.y = number("DZ");
        c.seconds = number("SECONDS");
    } else if (word == "follow-arrow") {
        c.kind = ScriptCommand::Kind::FollowArrow;
        c.seconds = number("SECONDS");
    } else if (word == "wait") {
        c.kind = ScriptCommand::Kind::Wait;
        c.seconds = number("SECONDS");
    } else if (word == "tap" || word == "walkto") {
        c.kind = word == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::WalkTo;
        // The name runs to the end of the line, so it may hold spaces: "tap Build Button  # note"
        // gives "Build Button".
        std::getline(in >> std::ws, c.name);
        // Trailing blanks are left over when a comment is cut off, and '\r' comes from files with
        // Windows line ends; with either one kept, the name would not match its node or widget.
        while (!c.name.empty() && (c.name.back() == ' ' || c.name.back() == '\t' || c.name.back() == '\r'))
            c.name.pop_back();
        if (c.name.empty()) Fail(source, line, "'" + word + "' needs a NAME");
        // Returns early because nothing can be left on the line, and no seconds were read that
        // need checking.
        return c;
    } else if (word == "gather") {
        c.kind = ScriptCommand::Kind::Gather;
        std::string resource;
        if (!(in >> resource) || !TryParse(resource, c.resource) || c.resource == ResourceType::None)
            Fail(source, line, "'gather' needs a RESOURCE (Wood, Rock, Ore, ...)");
        // The fraction is dropped before the check, so 2.7 becomes 2 and 0.9 becomes 0, which is
        // rejected.
        c.count = static_cast<int>(number("COUNT"));
        if (c.count <= 0) Fail(source, line, "COUNT must be positive");
    } else if (word == "waituntil") {
        c.kind = ScriptCommand::Kind::WaitUntil;
        std::string when;
        if (!(in >> when) || (when != "night" && when != "day"))
            Fail(source, line, "'waituntil' needs night or day");
        c.timeOfDay = when == "night" ? TimeOfDay::Night : TimeOfDay::Day;
    } else if (word == "panel") {
        c.kind = ScriptCommand::Kind::Panel;
        std::string type;
        if (!(in >> type) || !TryParse(type, c.panel))
            Fail(source, line, "'panel' needs a UIPanelType (Main, Store, ...)");
        std::string how;
        // The second word is optional: without it the panel is shown alone, with "along" it joins
        // those already shown.
        if (in >> how) {
            if (how != "along") Fail(source, line, "'panel' takes only 'along' after the type");
            c.along = true;
        }
    } else if (word == "back") {
        c.kind = ScriptCommand::Kind::Back;
    } else if (word == "save") {
        c.kind = ScriptCommand::Kind::Save;
    } else if (word == "quit") {
        c.kind = ScriptCommand::Kind::Quit;
    } else {
        Fail(source, line, "unknown command '" + word + "'");
    }
    // Catches surplus arguments, so that "wait 3 4" is an error instead of a wait that silently
    // ignores the 4.
    std::string extra;
    if (in >> extra) Fail(source, line, "unexpected '" + extra + "'");
    if (c.seconds < 0.0f) Fail(source, line, "SECONDS must not be negative");
    return c;
}

}  // namespace

// Reads the whole file first and passes its path on as the source name, so parse errors read
// "path:line: what".
void ScriptPlayer::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot open the script");
    std::stringstream text;
    text << file.rdbuf();
    LoadText(text.str(), path);
}

void ScriptPlayer::LoadText(const std::string& text, const std::string& sourceName) {
    // Parsed into a local list first: if a line throws, the commands already loaded and the place
    // in them stay as they were.
    std::vector<ScriptCommand> parsed;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // lines of the text.
        ++number;
        std::istringstream in(StripComment(raw));
        std::string word;
        if (!(in >> word)) continue;
        parsed.push_back(ParseLine(in, word, sourceName, number));
    }
    commands_ = std::move(parsed);
    current_ = 0;
    finished_ = quit_ = false;
    // With started_ cleared, the next Update in the game takes a new start time and frame, and
    // commandBegun_ makes it begin the first command afresh.
    started_ = commandBegun_ = false;
}

// Update returns early while this is false. That is what lets the Step functions use
// dependencyContainerSO without a null check, so they must not be called around it.
bool ScriptPlayer::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

// Counted from the first Update in the game, so loading and menus before it are left out.
double ScriptPlayer::SimulatedSeconds() const {
    return started_ ? Time::time - startTime_ : 0.0;
}

// A building's panel that opened while the hero stood still holds the stick; a player who wants to
// walk on closes it with its close button, and so does the script.
void ScriptPlayer::CloseBlockingPanels(Joystick& joystick) {
    // Panels that are open but do not block this stick are left alone.
    for (StatusBarBuild* panel : GetScene().Root().GetComponentsInChildren<StatusBarBuild>()) {
        if (!joystick.IsBlockedBy(panel)) continue;
        Log::Info(
            "script: closes the open panel of " +
            std::string(ToString(panel->parentBuild ? panel->parentBuild->BuildType : BuildType::None)) +
            " to walk on");
        panel->OnCloseClick();
    }
}

// The warning at the start of a Day hides the game panel, and with it the stick, until its button
// is pressed.
void ScriptPlayer::CloseAttackWarning() {
    // The scene is searched by name only once, whether or not the node turns up, and the result is
    // kept for the later frames.
    if (!attackWarningLooked_) {
        attackWarningLooked_ = true;
        if (Node* node = GetScene().FindNode("PopUpAttack"))
            attackWarning_ = node->GetComponent<PopUpAttack>();
    }
    if (!attackWarning_ || !attackWarning_->IsShown()) return;
    Log::Info("script: closes the attack warning to play on");
    attackWarning_->OnOkClick();
}

// Ends on the first frame if that time of day already holds. Without a player record nothing can
// match, so it runs into the timeout and reports "no record".
bool ScriptPlayer::StepWaitUntil(const ScriptCommand& c) {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (record && record->CurrencyTimeOfDay == c.timeOfDay) {
        pacing_.AddWaiting(Time::time - commandTime_);
        return true;
    }
    if (Time::time - commandTime_ < waitUntilTimeout) return false;
    Fail(c, std::string("waituntil ") + (c.timeOfDay == TimeOfDay::Night ? "night" : "day") + ": still " +
                (record ? NameOrNumber(record->CurrencyTimeOfDay) : std::string("no record")) + " after " +
                std::to_string(static_cast<int>(waitUntilTimeout)) + " s");
    // Fail only logs and counts, so the command is ended here and the script goes on with the next
    // one.
    return true;
}

void ScriptPlayer::Steer(const glm::vec3& worldDirection) {
    Joystick* joystick = dependencyContainerSO ? dependencyContainerSO->CurrencyJoystick : nullptr;
    if (!joystick) return;
    // Panels are closed only for a real direction; a zero one just lets go of the stick and leaves
    // an open panel for the script to use.
    if (joystick->IsBlocked() && glm::length(worldDirection) > 1e-6f) CloseBlockingPanels(*joystick);
    // The hero walks along (-horizontal, -vertical).
    glm::vec2 stick(-worldDirection.x, -worldDirection.z);
    // Only the direction counts, as the stick is pushed all the way: a world direction of (3, 0,
    // 4) gives (-0.6, -0.8). Below the tiny threshold the division is skipped, which would
    // otherwise be by zero.
    const float len = glm::length(stick);
    joystick->SetInput(len > 1e-6f ? stick / len : glm::vec2(0.0f), len > 1e-6f);
}

void ScriptPlayer::Release() {
    if (dependencyContainerSO) dependencyContainerSO->ReleaseJoystick();
}

// Runs once for each command, just before its first Step. The huge closest_ makes the first frame
// of a walk count as progress whatever the distance, so nothing left from the previous walk can
// make it look stuck.
void ScriptPlayer::Begin(ScriptCommand& command) {
    commandBegun_ = true;
    commandTime_ = Time::time;
    closest_ = 1e9f;
    closestTime_ = Time::time;
    routePlanned_ = false;
    // Resolved when the command begins and not when the script loads, because which wall section
    // is broken changes during play.
    name_ = ResolveName(command.name);
    walkTarget_ = command.kind == ScriptCommand::Kind::WalkTo ? FindTarget(name_) : nullptr;
    // The tutorial's arrow points inside the camp, where the walks go from tile to tile.
    gatherer_.throughGates = ThroughGates();
    if (command.kind == ScriptCommand::Kind::Gather) BeginGather(command);
    if (command.kind == ScriptCommand::Kind::FollowArrow) follower_.Begin(Time::time);
    // Step does not touch the stick for these two kinds, so it has to be let go here or the hero
    // could keep walking through the wait.
    if (command.kind == ScriptCommand::Kind::Wait || command.kind == ScriptCommand::Kind::WaitUntil)
        Release();
}

// Null, which keeps the walks off the navigation mesh, when the option is off or there is no
// container yet.
const ILocationNavigation* ScriptPlayer::ThroughGates() const {
    return walkThroughGates && dependencyContainerSO ? &dependencyContainerSO->Navigation() : nullptr;
}

// "{broken}" in a name stands for the first broken section of the wall, e.g. "{broken}RepairButton".
std::string ScriptPlayer::ResolveName(const std::string& name) const {
    constexpr std::string_view kBroken = "{broken}";
    const std::size_t at = name.find(kBroken);
    if (at == std::string::npos) return name;
    std::string section = "no-broken-section";
    if (const auto* gates =
            dependencyContainerSO ? dynamic_cast<const MainGates*>(dependencyContainerSO->Gates) : nullptr)
        for (const Fence* fence : gates->childFences)
            if (fence->Destructed) {
                section = fence->GetNode().name;
                break;
            }
    return name.substr(0, at) + section + name.substr(at + kBroken.size());
}

void ScriptPlayer::BeginGather(const ScriptCommand& command) {
    gatherer_.patience = gatherPatience;
    gatherer_.stuckSeconds = stuckSeconds;
    gatherer_.Begin(command.resource, command.count, Time::time);
    const PlayerInventory* backpack = InventoryOf(playerStorageSO);
    // The count at the start, so that the pacing gets only what was gained. COUNT itself is a
    // total for the backpack: "gather Wood 10" with 4 carried ends after 6 more.
    gatherFrom_ = backpack ? backpack->GetResourceCount(command.resource) : 0;
}

// "A/B" finds A in the scene and then B from that node; only the first slash splits, and the rest
// goes to Find as it is. Null when the first part is not found, which the walkto step reports.
Node* ScriptPlayer::FindTarget(const std::string& name) const {
    const auto slash = name.find('/');
    Node* node = GetScene().FindNode(name.substr(0, slash));
    if (node && slash != std::string::npos) node = node->Find(name.substr(slash + 1));
    return node;
}

std::string ScriptPlayer::HeroPlace() const {
    const PlayerController* hero = dependencyContainerSO ? dependencyContainerSO->PlayerController : nullptr;
    if (!hero) return "no hero";
    const glm::vec3 p = hero->GetNode().Position();
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
    return std::string("the hero stood at ") + text;
}

// Counts the error without ending anything: the caller decides whether the command is over by what
// it returns.
void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& what) {
    Log::Error("script line " + std::to_string(command.line) + ": " + what);
    ++errors_;
}

bool ScriptPlayer::StepGather(const ScriptCommand& c) {
    PlayerController* hero = dependencyContainerSO->PlayerController;
    LocationZones* world = dependencyContainerSO->CurrencyWorld;
    PlayerInventory* backpack = InventoryOf(playerStorageSO);
    if (!hero || !world || !backpack) {
        Fail(c, "gather without a hero in a world");
        return true;
    }
    // The gatherer asks for the stick to be let go with a zero direction. The squared length is
    // compared, so 1e-12 here is the same 1e-6 limit that Steer uses.
    const auto steer = [this](const glm::vec3& direction) {
        if (glm::dot(direction, direction) < 1e-12f)
            Release();
        else
            Steer(direction);
    };
    const ScriptGatherer::State state = gatherer_.Step(Time::time, *hero, *world, *backpack, steer);
    // The -1 lasts until the next gather begins, so products that came in from elsewhere are not
    // reported as gathered, even if mining follows within the same command.
    if (state == ScriptGatherer::State::WaitingForProducts) gatherFrom_ = -1;  // nothing mined here
    const bool over = state == ScriptGatherer::State::Done || state == ScriptGatherer::State::Failed;
    // The gain is held at zero because the backpack may be emptier than at the start: from 10 down
    // to 4 counts as 0, not -6. The time is that of the whole command, waits for regrowth
    // included.
    if (over && gatherFrom_ >= 0)
        pacing_.AddGathering(c.resource, std::max(0, backpack->GetResourceCount(c.resource) - gatherFrom_),
                             Time::time - commandTime_);
    switch (state) {
        case ScriptGatherer::State::Done:
            return true;
        case ScriptGatherer::State::Failed:
            Fail(c, "gather " + std::string(ToString(c.resource)) + " " + std::to_string(c.count) + ": " +
                        gatherer_.Problem() + "; " + HeroPlace());
            return true;
        case ScriptGatherer::State::WaitingForRegrowth:
            // Called in each frame of waiting, so the frame times add up to the length of the
            // wait.
            pacing_.AddRegrowthWaiting(c.resource, Time::deltaTime);
            return false;
        case ScriptGatherer::State::WaitingForProducts:
            pacing_.AddProductWaiting(Time::deltaTime);
            return false;
        default:
            return false;
    }
}

bool ScriptPlayer::StepFollowArrow(const ScriptCommand& c) {
    PlayerController* hero = dependencyContainerSO->PlayerController;
    LocationZones* world = dependencyContainerSO->CurrencyWorld;
    if (!hero || !world) {
        Fail(c, "follow-arrow without a hero in a world");
        return true;
    }
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame
    // when the time is up to within a hair.
    if (Time::time - commandTime_ + 1e-6 >= c.seconds ||
        dependencyContainerSO->Tutorial().TutorialIsComplite()) {
        Release();
        return true;
    }
    const auto steer = [this](const glm::vec3& direction) {
        if (glm::dot(direction, direction) < 1e-12f)
            Release();
        else
            Steer(direction);
    };
    const auto tap = [this](const std::string& name) { return tapHandler && tapHandler(name); };
    // A stalled walk is counted as an error but does not end the command, which runs on until its
    // seconds are up or the tutorial is complete.
    if (!follower_.Step(Time::time, *hero, *world, dependencyContainerSO->PlayerTutorialArrow, steer, tap))
        Fail(c, "follow-arrow: " + follower_.Problem() + "; " + HeroPlace());
    return false;
}

// One frame of a walk toward `to`: done once closer than `reach`; given up when it has stopped
// getting closer to where it heads or has taken too long.
bool ScriptPlayer::StepWalk(const ScriptCommand& c, const glm::vec3& to, float distance, float reach,
                            const std::string& target) {
    if (distance < reach) {
        Release();
        return true;
    }
    const glm::vec3 at = dependencyContainerSO->PlayerController->GetNode().Position();
    const glm::vec3 aim = AimFor(c, at, to);
    const float toAim = glm::length(glm::vec2(aim.x - at.x, aim.z - at.z));
    // Progress means coming at least 0.02 closer than the best so far: from 1.00, 0.99 does not
    // count but 0.97 does. The best is not lowered by smaller steps, so a slow approach still adds
    // up. A changed aim starts a new record, since the next waypoint may be farther away than the
    // last one was.
    if (toAim < closest_ - 0.02f || glm::distance(aim, lastAim_) > 1e-3f) {
        closest_ = toAim;
        closestTime_ = Time::time;
        lastAim_ = aim;
    }
    // Two limits apply: the stuck clock restarts with each bit of progress, while walkTimeout runs
    // from the start of the command and so also ends a walk that keeps creeping forward.
    const bool stuck = Time::time - closestTime_ > stuckSeconds;
    if (stuck || Time::time - commandTime_ > walkTimeout) {
        char text[160];
        // A long target name is cut to fit the buffer; walkto's own name is added below in full.
        std::snprintf(text, sizeof text, ": %s, %.2f from %s (reached within %.2f)",
                      stuck ? "stuck" : "too slow", distance, target.c_str(), reach);
        Fail(c, std::string(c.kind == ScriptCommand::Kind::WalkTo ? "walkto " + c.name : "walk") +
                    " did not arrive" + text + "; " + HeroPlace());
        Release();
        return true;
    }
    glm::vec3 direction = aim - at;
    direction.y = 0.0f;
    Steer(direction);
    return false;
}

// Named things are walked to over the open zones; a walk to a point goes straight.
glm::vec3 ScriptPlayer::AimFor(const ScriptCommand& c, const glm::vec3& at, const glm::vec3& to) {
    // Without a world there are no zones to route over, so even a named target is approached in a
    // straight line.
    if (c.kind != ScriptCommand::Kind::WalkTo || !dependencyContainerSO->CurrencyWorld) return to;
    // Planned once per command, on its first step, because the route starts from where the hero
    // stands then. Aim still gets the current `to` in each frame.
    if (!routePlanned_) {
        route_.throughGates = ThroughGates();
        route_.Plan(*dependencyContainerSO->CurrencyWorld, at, to);
        routePlanned_ = true;
    }
    return route_.Aim(at, to);
}

// True means the command is over, whether it succeeded or failed; false means it has to be stepped
// again in the next frame.
bool ScriptPlayer::Step(ScriptCommand& c) {
    const double elapsed = Time::time - commandTime_;
    switch (c.kind) {
        case ScriptCommand::Kind::Walk:
        case ScriptCommand::Kind::WalkTo: {
            PlayerController* hero = dependencyContainerSO->PlayerController;
            if (!hero) {
                Fail(c, "walk without a hero");
                return true;
            }
            const glm::vec3 at = hero->GetNode().Position();
            if (c.kind == ScriptCommand::Kind::Walk) {
                const glm::vec3 to(c.vector.x, 0.0f, c.vector.y);
                char target[64];
                std::snprintf(target, sizeof target, "(%.2f, %.2f)", to.x, to.z);
                const float distance = glm::length(glm::vec2(to.x - at.x, to.z - at.z));
                // StepWalk compares with a strict less-than, so the small addition lets a hero
                // standing exactly at arriveDistance count as arrived.
                return StepWalk(c, to, distance, arriveDistance + 1e-4f, target);
            }
            if (!walkTarget_) {
                Fail(c, "walkto: nothing is named '" + name_ + "'");
                return true;
            }
            // Worked out anew in each frame, so a target that moves is still measured from where
            // it is now.
            const NodeReach reach = ReachOf(*walkTarget_, *hero);
            // Stop a little inside the reach, so that standing there holds.
            const float inside = std::max(reach.distance - kReachMargin, reach.distance * 0.5f);
            return StepWalk(c, reach.point, reach.DistanceFrom(at), inside, reach.what);
        }
        case ScriptCommand::Kind::Move:
            // Ends by the clock alone: a hero pushing against a wall is not reported as stuck.
            if (elapsed + 1e-6 >= c.seconds) {
                Release();
                return true;
            }
            Steer(glm::vec3(c.vector.x, 0.0f, c.vector.y));
            return false;
        case ScriptCommand::Kind::Gather:
            return StepGather(c);
        case ScriptCommand::Kind::FollowArrow:
            return StepFollowArrow(c);
        case ScriptCommand::Kind::Wait:
            if (elapsed + 1e-6 < c.seconds) return false;
            // Books the seconds asked for, not the slightly longer time until the frame that
            // noticed them.
            pacing_.AddWaiting(c.seconds);
            return true;
        case ScriptCommand::Kind::WaitUntil:
            return StepWaitUntil(c);
        case ScriptCommand::Kind::Tap:
            if (!tapHandler || !tapHandler(name_))
                Fail(c, "nothing took the tap on '" + name_ + "'; " + HeroPlace());
            return true;
        case ScriptCommand::Kind::Panel:
            if (c.along)
                UIControllerEvents::ShowUIPanelAlongAction.Raise(c.panel);
            else
                UIControllerEvents::ShowUIPanelAloneAction.Raise(c.panel);
            return true;
        case ScriptCommand::Kind::Back:
            DeviceServices::Current().PressBackKey();
            return true;
        case ScriptCommand::Kind::Save:
            if (playerStorageSO) playerStorageSO->SavePlayer();
            return true;
        case ScriptCommand::Kind::Quit:
            // Jumping to the end drops the remaining commands, and quit_ keeps Update from asking
            // for more.
            current_ = commands_.size();
            quit_ = true;
            return true;
    }
    return true;
}

void ScriptPlayer::Update() {
    if (finished_ || !InGame()) return;
    PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    if (!started_) {
        started_ = true;
        startTime_ = Time::time;
        startFrame_ = Time::frameCount;
        if (record) pacing_.Begin(Time::time, *record);
    }
    if (record) {
        pacing_.Update(Time::time, *record);
        const auto* gates =
            dependencyContainerSO ? dynamic_cast<const MainGates*>(dependencyContainerSO->Gates) : nullptr;
        const EnemiesController* monsters =
            dependencyContainerSO ? dependencyContainerSO->EnemiesController : nullptr;
        // Has to come before the nights are updated, because Fights() copies its camp entry counts
        // from campEntries_.
        if (gates && monsters) campEntries_.Update(*monsters, *gates);
        nights_.Update(Time::time, record->CurrencyTimeOfDay, record->currencyDay, Fights());
    }
    CloseAttackWarning();
    DropPlanAfterDeath();
    // False means a command still needs frames. A plan dropped just above makes this return true
    // at once, so new commands are asked for in the same frame.
    if (!PlayCommands()) return;
    // New commands are asked for once a frame at most, so that a plan done at once cannot spin.
    if (!quit_ && moreCommands) {
        std::vector<ScriptCommand> more;
        if (moreCommands(more)) {
            commands_ = std::move(more);
            current_ = 0;
            commandBegun_ = false;
            // The result is not needed: if all the new commands end at once, the next Update finds
            // the list done and asks again.
            PlayCommands();
            return;
        }
    }
    // Reached after quit, without a source of commands, or when the source has none left; the
    // stick is let go so that the hero does not walk on.
    Release();
    finished_ = true;
}

// A hero that died wakes at its spawn point; what it was doing is given up and the next commands
// are asked for. Only a player with a source of commands does so; a script plays on.
void ScriptPlayer::DropPlanAfterDeath() {
    // A death shows as a rise in the count since the last frame. If the list is already played out
    // there is nothing to drop.
    const int deaths = Fights().heroDeaths;
    if (moreCommands && deaths > deathsSeen_ && current_ < commands_.size()) {
        Log::Info("script: the hero died; the plan is given up");
        current_ = commands_.size();
        commandBegun_ = false;
        Release();
    }
    // Stored in each frame, so one death drops one plan and not the plan that replaces it.
    deathsSeen_ = deaths;
}

// Commands that end at once share a frame: for "tap A", "tap B", "wait 1" both taps are made and
// the wait begins within one call.
bool ScriptPlayer::PlayCommands() {
    while (current_ < commands_.size()) {
        ScriptCommand& c = commands_[current_];
        if (!commandBegun_) Begin(c);
        if (!Step(c)) return false;
        commandBegun_ = false;
        // Quit has already moved current_ to the end, and stepping further would put it past the
        // list.
        if (current_ < commands_.size()) ++current_;
    }
    return true;
}

// Reads the totals from the live objects on each call; whatever is absent, such as the hero or the
// gates, leaves its counters at their defaults.
FightCounters ScriptPlayer::Fights() const {
    FightCounters counters;
    const PlayerController* hero = dependencyContainerSO ? dependencyContainerSO->PlayerController : nullptr;
    if (const PlayerStats* stats = hero ? hero->PlayerStats() : nullptr) {
        counters.heroHealth = stats->Health;
        counters.bitesTaken = stats->bitesTaken;
        counters.heroDeaths = stats->deaths;
    }
    if (hero && hero->attacker) counters.heroKills = hero->attacker->kills;
    if (const EnemiesController* monsters =
            dependencyContainerSO ? dependencyContainerSO->EnemiesController : nullptr) {
        counters.monstersKilled = monsters->KilledCount();
        counters.monstersAlive = monsters->AliveCount();
        for (const auto& [type, count] : monsters->Stolen())
            counters.stolen += count;
    }
    if (const auto* gates =
            dependencyContainerSO ? dynamic_cast<const MainGates*>(dependencyContainerSO->Gates) : nullptr)
        for (const Fence* fence : gates->childFences)
            counters.wallBreaks += fence->timesBroken;
    counters.campEntries = campEntries_.Entries();
    counters.campEntriesWhileIntact = campEntries_.EntriesWhileIntact();
    return counters;
}

// Can be called before the start or midway: seconds and frames are then 0 or partial, the pacing
// and nights parts appear only once started, and the hero part only while there is a hero.
nlohmann::ordered_json ScriptPlayer::Report() const {
    nlohmann::ordered_json report;
    report["seconds"] = SimulatedSeconds();
    report["frames"] = started_ ? Time::frameCount - startFrame_ : 0;
    report["finished"] = finished_;
    report["errors"] = errors_;
    const PlayerController* hero = dependencyContainerSO ? dependencyContainerSO->PlayerController : nullptr;
    if (hero) {
        const glm::vec3 p = hero->GetNode().Position();
        report["hero"]["position"] = {p.x, p.y, p.z};
        const FightCounters fights = Fights();
        const PlayerStats* stats = hero->PlayerStats();
        report["hero"]["health"] = fights.heroHealth;
        report["hero"]["maxHealth"] = stats ? stats->MaxHealth : 0;
        report["hero"]["bitesTaken"] = fights.bitesTaken;
        report["hero"]["deaths"] = fights.heroDeaths;
        report["hero"]["kills"] = fights.heroKills;
    }
    // Made an object explicitly, because a default JSON value is null and an empty backpack would
    // be written as null instead of {}.
    nlohmann::ordered_json backpack = nlohmann::ordered_json::object();
    if (const PlayerInventory* inventory = InventoryOf(playerStorageSO))
        for (const auto& item : inventory->inventoryItems)
            backpack[NameOrNumber(item.ResourceType)] = item.Count;
    report["backpack"] = backpack;
    if (started_) report["pacing"] = pacing_.Report(Time::time);
    if (started_) report["nights"] = nights_.Report(Time::time, Fights());
    // Run last, so an extension sees the finished report and may add to it or replace parts of it.
    for (const auto& extend : reportExtensions)
        extend(report);
    return report;
}

}  // namespace eh
