#pragma once

#include <string>
#include <string_view>

namespace eh {

// What the game asks of the device it runs on. The desktop build uses DesktopDevice; tests install
// their own with SetCurrent.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void Vibrate(int milliseconds) = 0;
    virtual std::string ApplicationVersion() const = 0;
    // The language's English name, as "English" or "Chinese"; "Unknown" when it cannot be told.
    virtual std::string SystemLanguage() const = 0;
    // Opens an http, https or mailto address in the user's browser or mail program; refuses (false)
    // anything else.
    virtual bool OpenUrl(const std::string& url) = 0;

    // The back key (Escape on the desktop): the input layer presses it, the game takes it once.
    void PressBackKey() { backKeyPressed_ = true; }
    bool PollBackKey();

    // The device in use; a DesktopDevice until another is set. SetCurrent does not take ownership;
    // nullptr restores the desktop device.
    static DeviceServices& Current();
    static void SetCurrent(DeviceServices* device);

    // True for http://, https:// and mailto: addresses without spaces or control characters.
    static bool IsOpenableUrl(std::string_view url);

private:
    bool backKeyPressed_ = false;
};

}  // namespace eh
