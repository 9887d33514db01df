#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eh {

// The one seam between the game and a channel's native advertising SDK. Calls go out as a method
// name with its arguments (strings, and 32-bit ints for slots and limits); the SDK answers later by
// sending a message to a named scene object: the object's name, the callback's name and one string,
// the callback's JSON. An Android build puts the current activity behind this interface; the
// desktop build a simulated SDK.
class ChannelSdk {
public:
    using Argument = std::variant<std::string, std::int32_t>;
    using MessageReceiver =
        std::function<void(const std::string& object, const std::string& method, const std::string& message)>;

    virtual ~ChannelSdk() = default;

    virtual void Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
    // Where the SDK's messages go; it may send them from inside Call or at any later frame.
    virtual void SetMessageReceiver(MessageReceiver receiver) = 0;
};

}  // namespace eh
