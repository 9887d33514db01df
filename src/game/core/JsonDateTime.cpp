/*
 * Converts the stored file time to and from Unix seconds and the clock's present through UtcClock;
 * 0 gets no special treatment, so check IsSet first.
 */
#include "game/core/JsonDateTime.h"

#include "engine/device/UtcClock.h"

namespace eh {

JsonDateTime JsonDateTime::Now() {
    return JsonDateTime{UtcClock::NowFileTime()};
}

JsonDateTime JsonDateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    return JsonDateTime{UtcClock::UnixSecondsToFileTime(unixSeconds)};
}

std::int64_t JsonDateTime::ToUnixSeconds() const {
    return UtcClock::FileTimeToUnixSeconds(value);
}

double JsonDateTime::SecondsUntilNow() const {
    return UtcClock::SecondsBetween(value, UtcClock::NowFileTime());
}

}  // namespace eh
