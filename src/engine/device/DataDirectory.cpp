/*
 * Picks the folder for the player's files and makes sure it exists before handing it back. A
 * non-empty override wins outright; otherwise the environment decides. Having no usable variable
 * and having no usable folder both surface as std::runtime_error.
 */
#include "engine/device/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace eh {

namespace {

std::filesystem::path DefaultLocation() {
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "emberhold";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("no data directory: HOME is not set; use --data-dir");
    return std::filesystem::path(home) / ".local" / "share" / "emberhold";
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::string& overridePath) {
    const std::filesystem::path folder =
        overridePath.empty() ? DefaultLocation() : std::filesystem::path(overridePath);
    std::error_code error;
    // With the error_code overload a failure is recorded instead of thrown, so the exception below
    // can name the folder. A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create the data directory " + folder.string() + ": " +
                                 (error ? error.message() : "not a directory"));
    }
    return folder;
}

}  // namespace eh
