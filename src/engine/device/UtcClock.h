#pragma once

#include <cstdint>
#include <string>

namespace eh {

// The one source of calendar time. The save document stores instants as Windows file times (100-ns
// ticks since 1601-01-01 00:00 UTC). Tests freeze the clock and move it by hand.
class UtcClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // File time of 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UnixEpochFileTime = 116'444'736'000'000'000;

    static std::int64_t NowFileTime();
    static std::int64_t NowUnixSeconds();  // whole seconds, rounded down

    // Freezes the clock at fileTime until Advance moves it or UseSystem releases it.
    static void SetForTests(std::int64_t fileTime);
    // Moves a frozen clock on by seconds (fractions kept to the tick); freezes the system time first
    // when the clock is not frozen yet.
    static void Advance(double seconds);
    static void UseSystem();
    static bool IsFrozen();

    static std::int64_t UnixSecondsToFileTime(std::int64_t unixSeconds);
    static std::int64_t FileTimeToUnixSeconds(std::int64_t fileTime);
    // Seconds from `from` to `to`, fractional.
    static double SecondsBetween(std::int64_t fromFileTime, std::int64_t toFileTime);

    // "20261223T083750Z": for file names (no characters that need quoting anywhere).
    static std::string FormatForFileName();
    static std::string FormatForFileName(std::int64_t fileTime);
    // "2026-12-23T08:37:50.123Z": for log lines.
    static std::string FormatIso8601(std::int64_t fileTime);
};

}  // namespace eh
