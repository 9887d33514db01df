#pragma once

#include <string>

namespace eh {

class DataNode;

// The address of the game's page in the application store, where a player who gives five stars is
// sent (store_page.json).
struct StorePage {
    std::string url;

    // {"url": "https://..."}: an http or https address. Throws DataError.
    static StorePage FromData(const DataNode& data);
};

}  // namespace eh
