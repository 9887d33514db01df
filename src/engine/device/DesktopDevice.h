#pragma once

#include <string>
#include <utility>

#include "engine/device/DeviceServices.h"

namespace eh {

// The device services of a desktop build: vibration is a log line, links open with xdg-open.
class DesktopDevice final : public DeviceServices {
public:
    // `opener` is the program given the address as its one argument; tests pass a harmless one.
    explicit DesktopDevice(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    void Vibrate(int milliseconds) override;
    std::string ApplicationVersion() const override;
    std::string SystemLanguage() const override;
    bool OpenUrl(const std::string& url) override;

    // The language named by a locale such as "zh_CN.UTF-8" ("Chinese"); "Unknown" if not listed.
    static std::string LanguageOfLocale(std::string_view locale);

private:
    std::string opener_;
};

}  // namespace eh
