#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/config/LocationBalanceEditor.h"

namespace eh {

struct BalanceEditorRequest {
    std::string world;   // Basic, Tutorial
    int startZone = -1;  // a ZoneIndex; none: the world's own LocationBalanceEditor objects
    std::vector<BalanceEditor::BalancePreset> presets;
    bool write = false;
    std::string contentDir;
};

// `emberhold --balance-editor`: builds the world from its authored files (nothing is opened or
// played), numbers its zones from the start zone through the zone graph (or runs the world's own
// editors, each over its zones), prints every zone's new price and, with `write`, puts the prices
// into the world's files in place: only the numbers of the prices change, every other byte stays.
// Returns the exit code; faults go to `err`.
int RunBalanceEditor(const BalanceEditorRequest& request, std::ostream& out, std::ostream& err);

}  // namespace eh
