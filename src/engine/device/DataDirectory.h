#pragma once

#include <filesystem>
#include <string>

namespace eh {

// Where the player's files live: the --data-dir override, else $XDG_DATA_HOME/emberhold, else
// ~/.local/share/emberhold. Resolve creates the folder; it throws std::runtime_error naming the
// folder when it cannot.
class DataDirectory {
public:
    static std::filesystem::path Resolve(const std::string& overridePath = "");
};

}  // namespace eh
