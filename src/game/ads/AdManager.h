#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Event.h"

namespace eh {

// The channels an advertising build can be made for; NONE shows nothing and rewards at once.
enum class AdChannel { NONE, DESKTOP };

// The one entry point for advertising requests. Only the channel without advertising is served
// here: its requests complete at once.
class AdManager {
public:
    static inline AdChannel channel = AdChannel::NONE;

    // Raised with the placement key of every request, before it is served.
    static inline Event<const std::string&> ADRequestedAction;

    static void ShowAD(const std::string& key, std::function<void()> callBack = {});
};

}  // namespace eh
