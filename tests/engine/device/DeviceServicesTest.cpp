/*
 * Covers the services a device offers the program: opening addresses, vibration, version, language
 * and the back key. Addresses go through a static check first, and DesktopDevice then hands
 * accepted ones to an opener program, which the tests replace with a harmless command or a script.
 * The current device is global state, so the test that swaps it must put it back.
 */
#include "engine/device/DeviceServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/DesktopDevice.h"
#include "engine/device/Log.h"

namespace eh {
namespace {

TEST(DeviceServicesTest, OnlyWebAndMailAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in capitals, but something must follow it, and a space or line break
    // anywhere refuses the address.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceServices::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(DeviceServicesTest, DesktopRefusesOtherSchemesWithoutStartingAnything) {
    const auto marker = std::filesystem::temp_directory_path() / ("eh-opened-" + std::to_string(getpid()));
    DesktopDevice device("touch");  // would create the file if it were ever run
    LogCapture log;
    // The first address is a bare path without a scheme, the second has a scheme that is not
    // accepted. Each refusal logs one warning, hence the count of 2.
    EXPECT_FALSE(device.OpenUrl(marker.string()));
    EXPECT_FALSE(device.OpenUrl("file://" + marker.string()));
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(log.Count("[W] refused to open"), 2u);
}

TEST(DeviceServicesTest, DesktopPassesTheAddressAsOneArgumentWithoutAShell) {
    const auto folder = std::filesystem::temp_directory_path() / ("eh-open-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto opener = folder / "opener.sh";
    const auto out = folder / "out.txt";
    // The script writes its argument count and first argument to a temporary name and then renames
    // it. The polling below therefore never finds a half-written out.txt.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                          << out.string() << ".tmp' '" << out.string() << "'\n";
    // The script must be executable to be started directly.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // Full of characters a shell would split or expand: a semicolon, a variable, a pipe and two
    // forms of command substitution. It must arrive unchanged.
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)|x`id`";
    EXPECT_TRUE(DesktopDevice(opener.string()).OpenUrl(url));
    // The opener is waited for by its output, for about 5 s at the least. If it never appears, the
    // reads below leave both strings empty and the checks fail instead of hanging.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    std::filesystem::remove_all(folder);
}

TEST(DeviceServicesTest, DesktopReportsAnOpenerThatCannotStart) {
    LogCapture log;
    // The failure to start must come back to the caller as false, not only show up in the log.
    EXPECT_FALSE(DesktopDevice("/nonexistent/opener").OpenUrl("https://example.com"));
    EXPECT_TRUE(log.Contains("[W] could not start"));
}

TEST(DeviceServicesTest, DesktopVibrationIsALogLine) {
    LogCapture log;
    DesktopDevice().Vibrate(30);
    EXPECT_TRUE(log.Contains("[I] vibrate 30 ms"));
}

TEST(DeviceServicesTest, DesktopNamesTheLanguageOfALocale) {
    // The language is the part before the underscore or dot, which may also stand alone as in
    // "de". The plain "C" locale counts as English, and a code not known gives "Unknown".
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("zh_CN.UTF-8"), "Chinese");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("en_US"), "English");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("C.UTF-8"), "English");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("de"), "German");
    EXPECT_EQ(DesktopDevice::LanguageOfLocale("xx_YY"), "Unknown");
    EXPECT_EQ(DesktopDevice().ApplicationVersion(), EH_VERSION);
}

// Adds up the vibration time so a test can see that a call reached it. It does not override the
// back key methods, so the back key test below runs those of DeviceServices itself.
class FakeDevice final : public DeviceServices {
public:
    void Vibrate(int milliseconds) override { vibrated += milliseconds; }
    std::string ApplicationVersion() const override { return "9"; }
    std::string SystemLanguage() const override { return "English"; }
    bool OpenUrl(const std::string&) override { return true; }
    int vibrated = 0;
};

TEST(DeviceServicesTest, TheCurrentDeviceCanBeReplacedAndRestored) {
    DeviceServices& desktop = DeviceServices::Current();
    EXPECT_NE(dynamic_cast<DesktopDevice*>(&desktop), nullptr);
    FakeDevice fake;
    DeviceServices::SetCurrent(&fake);
    DeviceServices::Current().Vibrate(15);
    EXPECT_EQ(fake.vibrated, 15);
    // Null brings back the default device, the same object as before. It also has to happen before
    // the fake leaves scope, or the current device would dangle.
    DeviceServices::SetCurrent(nullptr);
    EXPECT_EQ(&DeviceServices::Current(), &desktop);
}

TEST(DeviceServicesTest, TheBackKeyIsTakenOnce) {
    FakeDevice device;
    EXPECT_FALSE(device.PollBackKey());
    device.PressBackKey();
    // Two presses before a poll count as one: the first poll takes them both and the second finds
    // nothing.
    device.PressBackKey();
    EXPECT_TRUE(device.PollBackKey());
    EXPECT_FALSE(device.PollBackKey());
}

}  // namespace
}  // namespace eh
