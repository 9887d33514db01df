/*
 * Supplies the current time as 100-ns ticks, from the system clock or from a frozen value, and
 * converts and formats such instants. Every "now" goes through NowFileTime, so freezing the clock
 * affects the second counts and file names derived from it as well. The frozen value and its flag
 * are separate atomics, written in a fixed order.
 */
#include "engine/device/UtcClock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eh {

namespace {

std::atomic<bool> frozen{false};
std::atomic<std::int64_t> frozenFileTime{0};

std::int64_t SystemFileTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return UtcClock::UnixEpochFileTime + ticks.count();
}

// Integer division in C++ truncates toward zero, which would round instants before 1970 up. For a
// = -1 and b = 10,000,000, q starts at 0 and the nonzero remainder with differing signs lowers it
// to -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::tm BrokenDownUtc(std::int64_t fileTime) {
    const std::time_t seconds = static_cast<std::time_t>(UtcClock::FileTimeToUnixSeconds(fileTime));
    std::tm parts{};
    // gmtime_r fills the caller's struct, so concurrent log writers do not share a static buffer
    // as they would with gmtime.
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::int64_t UtcClock::NowFileTime() {
    return frozen.load() ? frozenFileTime.load() : SystemFileTime();
}

std::int64_t UtcClock::NowUnixSeconds() {
    return FileTimeToUnixSeconds(NowFileTime());
}

void UtcClock::SetForTests(std::int64_t fileTime) {
    // The value goes in before the flag, so a thread that sees the clock frozen does not read the
    // value from before this call.
    frozenFileTime.store(fileTime);
    frozen.store(true);
}

void UtcClock::Advance(double seconds) {
    const std::int64_t start = NowFileTime();
    // Rounds to the nearest tick: 0.5 seconds adds 5,000,000. Negative seconds move the clock
    // back.
    SetForTests(start + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

void UtcClock::UseSystem() {
    frozen.store(false);
}

bool UtcClock::IsFrozen() {
    return frozen.load();
}

std::int64_t UtcClock::UnixSecondsToFileTime(std::int64_t unixSeconds) {
    return UnixEpochFileTime + unixSeconds * TicksPerSecond;
}

std::int64_t UtcClock::FileTimeToUnixSeconds(std::int64_t fileTime) {
    return FloorDiv(fileTime - UnixEpochFileTime, TicksPerSecond);
}

double UtcClock::SecondsBetween(std::int64_t fromFileTime, std::int64_t toFileTime) {
    return static_cast<double>(toFileTime - fromFileTime) / TicksPerSecond;
}

std::string UtcClock::FormatForFileName() {
    return FormatForFileName(NowFileTime());
}

std::string UtcClock::FormatForFileName(std::int64_t fileTime) {
    const std::tm t = BrokenDownUtc(fileTime);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string UtcClock::FormatIso8601(std::int64_t fileTime) {
    const std::tm t = BrokenDownUtc(fileTime);
    // Takes the ticks within the second and truncates them to milliseconds: 1,239,999 ticks give
    // 123. The 1970 offset can be left out because it is a whole number of seconds.
    const auto millis =
        static_cast<int>((fileTime - FloorDiv(fileTime, TicksPerSecond) * TicksPerSecond) / 10'000);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, millis);
    return text;
}

}  // namespace eh
