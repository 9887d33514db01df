#pragma once

#include <cstdint>

namespace eh {

// An instant inside the save document: a UTC file time (100-ns ticks since 1601-01-01 00:00 UTC)
// under the one key "value". 0 means "not set".
struct JsonDateTime {
    std::int64_t value = 0;

    template <class F>
    void Fields(F& f) {
        f("value", value);
    }

    static JsonDateTime Now();  // from the injectable UTC clock
    static JsonDateTime FromFileTime(std::int64_t fileTime) { return JsonDateTime{fileTime}; }
    static JsonDateTime FromUnixSeconds(std::int64_t unixSeconds);

    std::int64_t ToFileTime() const { return value; }
    std::int64_t ToUnixSeconds() const;
    bool IsSet() const { return value != 0; }
    // Seconds from this instant to now, fractional.
    double SecondsUntilNow() const;

    friend bool operator==(const JsonDateTime&, const JsonDateTime&) = default;
};

}  // namespace eh
