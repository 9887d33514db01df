/*
 * Implements the device services for a desktop. The language comes from locale environment
 * variables matched against a fixed table, and links are handed to an external program. OpenUrl
 * first checks the address with IsOpenableUrl, then Launch forks twice and learns over a pipe
 * whether the exec worked.
 */
#include "engine/device/DesktopDevice.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/device/Log.h"

namespace eh {

namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

constexpr LanguageName kLanguages[] = {
    {"en", "English"}, {"zh", "Chinese"},  {"ru", "Russian"},   {"de", "German"},     {"fr", "French"},
    {"es", "Spanish"}, {"ja", "Japanese"}, {"ko", "Korean"},    {"pt", "Portuguese"}, {"it", "Italian"},
    {"tr", "Turkish"}, {"pl", "Polish"},   {"uk", "Ukrainian"}, {"ar", "Arabic"},     {"nl", "Dutch"},
};

// An empty variable counts as unset and the search goes on; with none set the result is "C", which
// LanguageOfLocale reads as English. The view points into the environment's own storage, so use it
// before the environment changes.
std::string_view FirstLocaleSetting() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            std::string_view text(value);
            return text.substr(0, text.find(':'));  // LANGUAGE may list several
        }
    }
    return "C";
}

// Starts `program url` detached (a grandchild, so no zombie is left) and reports whether the
// program could be started. The address is one argv element; no shell is involved.
bool Launch(const std::string& program, const std::string& url) {
    int report[2];
    // Close-on-exec is what makes a successful exec show up as end-of-file in the parent.
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        if (fork() != 0) _exit(0);
        setsid();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
        execvp(argv[0], argv);
        // Reached only when execvp failed. Sending errno makes the parent's read return bytes, so
        // Launch reports false; _exit then skips the exit handlers and stdio buffers copied from
        // the parent.
        const int error = errno;
        [[maybe_unused]] ssize_t written = write(report[1], &error, sizeof error);
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end-of-file.
    close(report[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int execError = 0;
    ssize_t got;
    do {
        got = read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    return got == 0;  // the pipe closed on a successful exec
}

}  // namespace

void DesktopDevice::Vibrate(int milliseconds) {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

std::string DesktopDevice::ApplicationVersion() const {
    return EH_VERSION;
}

std::string DesktopDevice::SystemLanguage() const {
    return LanguageOfLocale(FirstLocaleSetting());
}

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
    // "zh_CN.UTF-8" is cut to "zh"; a locale without a separator is taken whole, since substr
    // accepts npos as a length.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& language : kLanguages) {
        if (language.code == code) return std::string(language.name);
    }
    return "Unknown";
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open '" + url + "': only http, https and mailto addresses are opened");
        return false;
    }
    Log::Info("open url " + url);
    if (!Launch(opener_, url)) {
        Log::Warning("could not start " + opener_ + " to open " + url);
        return false;
    }
    return true;
}

}  // namespace eh
