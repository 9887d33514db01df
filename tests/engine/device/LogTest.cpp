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
    const int id = Log::AddSink([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error && !inside) {
            inside = true;
            Log::Info("reported");
        }
    });
    Log::Error("first");
    Log::RemoveSink(id);
    EXPECT_TRUE(capture.Contains("[I] reported"));
}

TEST(LogTest, FileLinesCarryTheUtcTime) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("eh-log-" + std::to_string(getpid()) + "/game.log");
    UtcClock::SetForTests(134424886700000000 + 1230000);  // 2026-12-23 08:37:50.123 UTC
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

}  // namespace
}  // namespace eh
