#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/InventoryItem.h"

namespace eh {

// The authored files of a world and where in them each zone's price is written, found by the
// zone's ZoneIndex through the world file and the files it includes.
class ZonePriceFiles {
public:
    struct Place {
        std::string file;     // path of the file
        std::string pointer;  // JSON pointer of the zone's object in it
    };

    // Throws std::runtime_error for a file that cannot be read.
    ZonePriceFiles(const std::string& contentDir, const std::string& worldName);

    const Place* Find(int zoneIndex) const;

    // Rewrites the prices of the zones in their files, keeping everything else byte for byte; the
    // zones must already have a price object. Returns the files changed; throws on a fault.
    std::vector<std::string> Write(const std::map<int, std::vector<InventoryItem>>& prices) const;

    // The text of a price object with these prices in the layout of the `old` object's text: the
    // numbers alone change when the resources are the same.
    static std::string PriceText(const std::string& old, const std::vector<std::string>& oldKeys,
                                 const std::vector<InventoryItem>& price);

private:
    void Walk(const std::string& relativeFile);

    std::string contentDir_;
    std::map<int, Place> places_;
};

}  // namespace eh
