#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

// Something on the map the player can pay for: a building's next level, a locked zone at the edge of
// the open ones, a trap, or the wall's repair. The kinds are in the order the bot wants them.
struct AutoplayTarget {
    // NeededBuilding: a building whose level a zone's panel asks for before it takes payment.
    // Bridge: a zone that leads over the water to the next island.
    enum class Kind { Repair, NeededBuilding, Bridge, Zone, Workbench, Building, Trap };
    Kind kind = Kind::Zone;
    std::string walkTo;                               // the node the hero stands at to pay
    std::string tap;                                  // the button that pays, empty where standing pays
    std::map<eh::ResourceType, int> price;            // what is still to be paid
    eh::ResourceType makes = eh::ResourceType::None;  // a workbench's product
    // For a zone, and for a building a zone waits for: how many tiles that zone lies from the nearest
    // bridge still to be built (0 for the bridge itself, and once every bridge stands).
    int tilesToBridge = 0;
    // A zone of the camp's own ground inside the wall, where the camp's buildings stand.
    bool insideTheWall = false;
    // A building that holds the night (the main building's wall and towers, the armory's hero), and
    // its level now.
    bool holdsTheNight = false;
    int level = 0;
};

// A workbench as its sign shows it: what it takes in and what it makes.
struct AutoplayWorkbench {
    std::string name;
    eh::ResourceType takes = eh::ResourceType::None;
    eh::ResourceType makes = eh::ResourceType::None;
    int ready = 0;       // products waiting to be taken
    int capacity = 10;   // the most material it holds at once
    int perProduct = 1;  // material for one product
    int loaded = 0;      // material in it, not made into products yet
};

// A storage's stack of what its survivors brought, taken at its pick-up point.
struct AutoplayStorage {
    std::string name;
    eh::ResourceType holds = eh::ResourceType::None;
    int count = 0;
};

// What a player sees on the screen at one moment, all the bot decides by.
struct AutoplayView {
    bool tutorialComplete = false;
    eh::TimeOfDay timeOfDay = eh::TimeOfDay::Day;
    float secondsLeftInPhase = 0.0f;
    int heroHealth = 100;
    int heroMaxHealth = 100;
    // The accept button of an offer or reward window on the screen, empty without one.
    std::string offerButton;
    std::map<eh::ResourceType, int> backpack;
    // What the mines of the open zones give.
    std::vector<eh::ResourceType> mineable;
    std::vector<AutoplayTarget> targets;
    std::vector<AutoplayWorkbench> workbenches;
    std::vector<AutoplayStorage> storages;
    int openZones = 0;
    // No bridge is left to build: the way to the next island is open.
    bool everyBridgeBuilt = false;
    // Where the hero stands to heal and to hold the camp at night: in the fire's heal circle.
    std::string campPoint = "Fireplace/Fireplace";

    int Has(eh::ResourceType type) const {
        const auto it = backpack.find(type);
        return it == backpack.end() ? 0 : it->second;
    }
};

}  // namespace eh
