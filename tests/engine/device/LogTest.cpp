/*
 * Follows messages from the Log functions to their two outputs, the registered sinks and the log
 * file. LogCapture is a sink that lives as long as its object, while the file, the text filter and
 * the frozen clock are global and are reset inside each test. Files are read back only after
 * CloseFile, when their lines are complete.
 */
#include "engine/device/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/UtcClock.h"

namespace eh {
namespace {

TEST(LogTest, CaptureSeesEveryLevelWhileItLives) {
    {
        LogCapture capture;
        Log::Info("保存");
        Log::Warning("careful");
        Log::Error("broken");
        EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[I] 保存", "[W] careful", "[E] broken"}));
        EXPECT_TRUE(capture.Contains("[W] car"));
        // The letter is in "careful" and "broken" but not in the first line.
        EXPECT_EQ(capture.Count("r"), 2u);
        capture.Clear();
        EXPECT_TRUE(capture.Lines().empty());
    }
    LogCapture later;
    Log::Info("after");
    EXPECT_EQ(later.Lines().size(), 1u);
}

TEST(LogTest, ASinkMayLogWithoutDeadlock) {
    LogCapture capture;
    bool inside = false;
    // The nested Info call reaches this same sink again, but at a level that fails the test, so
    // the recursion ends there.
    const int id = Log::AddSink([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error && !inside) {
            inside = true;
            Log::Info("reported");
        }
    });
    Log::Error("first");
    // The sink holds references to locals of this test, so it must be removed before they go out
    // of scope.
    Log::RemoveSink(id);
    EXPECT_TRUE(capture.Contains("[I] reported"));
}

TEST(LogTest, FileLinesCarryTheUtcTime) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("eh-log-" + std::to_string(getpid()) + "/game.log");
    // File time counts steps of 100 ns, so 1230000 of them are the 0.123 s in the expected line.
    UtcClock::SetForTests(134424886700000000 + 1230000);  // 2026-12-23 08:37:50.123 UTC
    // The test does not create the folder, so OpenFile has to.
    Log::OpenFile(file.string());
    Log::Warning("AutoSaverWork");
    Log::CloseFile();
    Log::Info("not in the file");
    UtcClock::UseSystem();

    std::ifstream in(file);
    std::string line, all;
    while (std::getline(in, line))
        all += line + "\n";
    EXPECT_EQ(all, "2026-12-23T08:37:50.123Z [W] AutoSaverWork\n");
    std::filesystem::remove_all(file.parent_path());
}

// Stands in for the rich-text stripper the program installs: drops everything between '<' and '>'.
void DropAngleBrackets(std::string_view message, std::string& out) {
    // The opening bracket is tested before the append and the closing one after it, so both are
    // dropped with what lies between: "a<b>c" becomes "ac".
    bool inside = false;
    for (const char c : message) {
        if (c == '<') inside = true;
        if (!inside) out += c;
        if (c == '>') inside = false;
    }
}

TEST(LogTest, TheTextFilterShapesFileLinesAndSinksAlike) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("eh-log-filter-" + std::to_string(getpid()) + "/game.log");
    Log::OpenFile(file.string());
    LogCapture capture;
    Log::SetTextFilter(DropAngleBrackets);
    Log::Info("Loading time: <color=red>0.4s.</color>");
    // Filtered down to nothing, the message still makes a line holding only its level.
    Log::Info("<b></b>");
    Log::SetTextFilter(nullptr);
    Log::Info("<kept>");
    Log::CloseFile();

    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[I] Loading time: 0.4s.", "[I] ", "[I] <kept>"}));
    std::ifstream in(file);
    std::string line, all;
    while (std::getline(in, line))
        all += line.substr(line.find(' ') + 1) + "\n";
    EXPECT_EQ(all, "[I] Loading time: 0.4s.\n[I] \n[I] <kept>\n");
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace eh
