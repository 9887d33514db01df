/*
 * Keeps the process-wide choice of device and the address check that guards link opening. Current
 * falls back to a DesktopDevice built on first use, so callers need no setup.
 */
#include "engine/device/DeviceServices.h"

#include <utility>

#include "engine/device/DesktopDevice.h"

namespace eh {

namespace {

DeviceServices* current = nullptr;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool DeviceServices::PollBackKey() {
    // Reading and clearing in one step means that several presses before a poll count as one.
    return std::exchange(backKeyPressed_, false);
}

DeviceServices& DeviceServices::Current() {
    static DesktopDevice desktop;
    return current ? *current : desktop;
}

void DeviceServices::SetCurrent(DeviceServices* device) {
    current = device;
}

bool DeviceServices::IsOpenableUrl(std::string_view url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        // A bare scheme with nothing after it is refused.
        if (StartsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
    }
    constexpr std::string_view mailto = "mailto:";
    return StartsWithIgnoringCase(url, mailto) && url.size() > mailto.size();
}

}  // namespace eh
