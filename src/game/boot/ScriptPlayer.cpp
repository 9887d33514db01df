#include "game/boot/ScriptPlayer.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Time.h"
#include "game/core/DependencyContainer.h"
#include "game/core/Joystick.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerStats.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {

std::string StripComment(const std::string& line) {
    const auto hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
}

ScriptCommand ParseLine(std::istringstream& in, const std::string& word, const std::string& source,
                        int line) {
    ScriptCommand c;
    c.line = line;
    auto number = [&](const char* what) {
        float v;
        if (!(in >> v)) Fail(source, line, std::string("'") + word + "' needs " + what);
        return v;
    };
    if (word == "walk") {
        c.kind = ScriptCommand::Kind::Walk;
        c.vector.x = number("X");
        c.vector.y = number("Z");
    } else if (word == "move") {
        c.kind = ScriptCommand::Kind::Move;
        c.vector.x = number("DX");
        c.vector.y = number("DZ");
        c.seconds = number("SECONDS");
    } else if (word == "wait") {
        c.kind = ScriptCommand::Kind::Wait;
        c.seconds = number("SECONDS");
    } else if (word == "tap") {
        c.kind = ScriptCommand::Kind::Tap;
        std::getline(in >> std::ws, c.name);
        while (!c.name.empty() && (c.name.back() == ' ' || c.name.back() == '\t' || c.name.back() == '\r'))
            c.name.pop_back();
        if (c.name.empty()) Fail(source, line, "'tap' needs a NAME");
        return c;
    } else if (word == "save") {
        c.kind = ScriptCommand::Kind::Save;
    } else if (word == "quit") {
        c.kind = ScriptCommand::Kind::Quit;
    } else {
        Fail(source, line, "unknown command '" + word + "'");
    }
    std::string extra;
    if (in >> extra) Fail(source, line, "unexpected '" + extra + "'");
    if (c.seconds < 0.0f) Fail(source, line, "SECONDS must not be negative");
    return c;
}

}  // namespace

void ScriptPlayer::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot open the script");
    std::stringstream text;
    text << file.rdbuf();
    LoadText(text.str(), path);
}

void ScriptPlayer::LoadText(const std::string& text, const std::string& sourceName) {
    std::vector<ScriptCommand> parsed;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::istringstream in(StripComment(raw));
        std::string word;
        if (!(in >> word)) continue;
        parsed.push_back(ParseLine(in, word, sourceName, number));
    }
    commands_ = std::move(parsed);
    current_ = 0;
    finished_ = false;
    started_ = commandBegun_ = false;
}

bool ScriptPlayer::InGame() const {
    return dependencyContainerSO && dependencyContainerSO->InGame;
}

double ScriptPlayer::SimulatedSeconds() const {
    return started_ ? Time::time - startTime_ : 0.0;
}

void ScriptPlayer::Steer(const glm::vec3& worldDirection) {
    Joystick* joystick = dependencyContainerSO ? dependencyContainerSO->CurrencyJoystick : nullptr;
    if (!joystick) return;
    // The hero walks along (-horizontal, -vertical).
    glm::vec2 stick(-worldDirection.x, -worldDirection.z);
    const float len = glm::length(stick);
    joystick->SetInput(len > 1e-6f ? stick / len : glm::vec2(0.0f), len > 1e-6f);
}

void ScriptPlayer::Release() {
    if (dependencyContainerSO && dependencyContainerSO->CurrencyJoystick)
        dependencyContainerSO->CurrencyJoystick->Reset();
}

void ScriptPlayer::Begin(ScriptCommand& command) {
    commandBegun_ = true;
    commandTime_ = Time::time;
    if (command.kind == ScriptCommand::Kind::Wait) Release();
}

bool ScriptPlayer::Step(ScriptCommand& c) {
    const double elapsed = Time::time - commandTime_;
    switch (c.kind) {
        case ScriptCommand::Kind::Walk: {
            PlayerController* hero = dependencyContainerSO->PlayerController;
            if (!hero) {
                Log::Error("script line " + std::to_string(c.line) + ": walk without a hero");
                ++errors_;
                return true;
            }
            glm::vec3 to = glm::vec3(c.vector.x, 0.0f, c.vector.y) - hero->GetNode().Position();
            to.y = 0.0f;
            if (glm::length(to) <= arriveDistance) {
                Release();
                return true;
            }
            if (elapsed > walkTimeout) {
                Log::Error("script line " + std::to_string(c.line) + ": walk did not arrive");
                ++errors_;
                Release();
                return true;
            }
            Steer(to);
            return false;
        }
        case ScriptCommand::Kind::Move:
            if (elapsed + 1e-6 >= c.seconds) {
                Release();
                return true;
            }
            Steer(glm::vec3(c.vector.x, 0.0f, c.vector.y));
            return false;
        case ScriptCommand::Kind::Wait:
            return elapsed + 1e-6 >= c.seconds;
        case ScriptCommand::Kind::Tap:
            if (!tapHandler || !tapHandler(c.name)) {
                Log::Error("script line " + std::to_string(c.line) + ": nothing took the tap on '" + c.name +
                           "'");
                ++errors_;
            }
            return true;
        case ScriptCommand::Kind::Save:
            if (playerStorageSO) playerStorageSO->SavePlayer();
            return true;
        case ScriptCommand::Kind::Quit:
            current_ = commands_.size();
            return true;
    }
    return true;
}

void ScriptPlayer::Update() {
    if (finished_ || !InGame()) return;
    if (!started_) {
        started_ = true;
        startTime_ = Time::time;
        startFrame_ = Time::frameCount;
    }
    while (current_ < commands_.size()) {
        ScriptCommand& c = commands_[current_];
        if (!commandBegun_) Begin(c);
        if (!Step(c)) return;
        commandBegun_ = false;
        if (current_ < commands_.size()) ++current_;
    }
    Release();
    finished_ = true;
}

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
        report["hero"]["health"] = hero->PlayerStats ? hero->PlayerStats->Health : 0;
    }
    nlohmann::ordered_json backpack = nlohmann::ordered_json::object();
    if (playerStorageSO && playerStorageSO->concretePlayerData)
        for (const auto& item : playerStorageSO->concretePlayerData->playerInventory.inventoryItems)
            backpack[NameOrNumber(item.ResourceType)] = item.Count;
    report["backpack"] = backpack;
    for (const auto& extend : reportExtensions)
        extend(report);
    return report;
}

}  // namespace eh
