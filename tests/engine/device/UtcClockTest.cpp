/*
 * Checks the clock in its two modes, frozen by a test or following the system, and its conversions
 * between file time, Unix seconds and text. File time counts 100 ns steps from the start of 1601.
 * The frozen state is global.
 */
#include "engine/device/UtcClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include <ctime>

namespace eh {
namespace {

constexpr std::int64_t kChristmasEve = 134424886700000000;  // 2026-12-23 08:37:50 UTC

class UtcClockTest : public ::testing::Test {
protected:
    // Runs even when a test stops early, so a frozen clock cannot leak into the next test.
    void TearDown() override { UtcClock::UseSystem(); }
};

TEST_F(UtcClockTest, TestsFreezeAndMoveTheClock) {
    UtcClock::SetForTests(kChristmasEve);
    EXPECT_TRUE(UtcClock::IsFrozen());
    EXPECT_EQ(UtcClock::NowFileTime(), kChristmasEve);
    EXPECT_EQ(UtcClock::NowUnixSeconds(), 1798015070);
    UtcClock::Advance(599.5);
    // 599.5 s times 10000000 steps a second is 5995000000.
    EXPECT_EQ(UtcClock::NowFileTime(), kChristmasEve + 5995000000);
    EXPECT_DOUBLE_EQ(UtcClock::SecondsBetween(kChristmasEve, UtcClock::NowFileTime()), 599.5);
    // 08:37:50 plus 9 min 59.5 s is 08:47:49.5; the file name drops the half second.
    EXPECT_EQ(UtcClock::FormatForFileName(), "20261223T084749Z");
    UtcClock::UseSystem();
    EXPECT_FALSE(UtcClock::IsFrozen());
}

TEST_F(UtcClockTest, TheSystemClockIsInFileTime) {
    // std::time may read a coarser clock that lags a tick behind; compare with the precise one.
    const auto unixSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // Readings before and after bracket the clock's own, so the test holds even when a second
    // turns over in between.
    const std::int64_t before = unixSeconds();
    const std::int64_t now = UtcClock::NowUnixSeconds();
    const std::int64_t after = unixSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_EQ(UtcClock::FileTimeToUnixSeconds(UtcClock::UnixSecondsToFileTime(now)), now);
}

TEST_F(UtcClockTest, FormatsInstants) {
    struct Case {
        std::int64_t fileTime;
        const char* forFileName;
        const char* iso;
    };
    // One step before the Unix epoch must round down, to 23:59:59.999 of the day before, and not
    // towards zero. File time 0 is the start of its own calendar.
    const Case cases[] = {
        {kChristmasEve, "20261223T083750Z", "2026-12-23T08:37:50.000Z"},
        {UtcClock::UnixEpochFileTime, "19700101T000000Z", "1970-01-01T00:00:00.000Z"},
        {UtcClock::UnixEpochFileTime - 1, "19691231T235959Z", "1969-12-31T23:59:59.999Z"},
        {0, "16010101T000000Z", "1601-01-01T00:00:00.000Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtcClock::FormatForFileName(c.fileTime), c.forFileName);
        EXPECT_EQ(UtcClock::FormatIso8601(c.fileTime), c.iso);
    }
}

}  // namespace
}  // namespace eh
