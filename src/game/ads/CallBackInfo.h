#pragma once

#include <optional>
#include <string>

namespace eh {

// What the native SDK sends with every callback: {"type": "40", "param": "2", "msg": "..."}.
struct CallBackInfo {
    static constexpr const char* Interstitial = "30";
    static constexpr const char* RewardVideo = "40";
    static constexpr const char* NativeBanner = "60";
    static constexpr const char* NativeInterstitial = "61";
    static constexpr const char* NativePatch = "80";
    // Longer messages are refused unread.
    static constexpr std::size_t MaxMessageLength = 4096;

    std::string type;
    std::string param;
    std::string msg;

    // The slot number `param` spells, or nullopt when it is not a decimal 32-bit number.
    std::optional<int> Slot() const;

    // Parses a callback's JSON; nullopt with the reason in `error` for anything that is not an
    // object with string fields "type" and "param" (and optionally "msg").
    static std::optional<CallBackInfo> Parse(const std::string& json, std::string& error);
    std::string ToJson() const;
};

}  // namespace eh
