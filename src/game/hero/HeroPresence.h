#pragma once

namespace eh {

class Node;

// Gives the hero the small collider that status bars' and pick-up points' presence spheres report:
// a child tagged Player on its own layer, never pulsed, so a bar hears of the hero once on arrival
// and its standing-still charge is not restarted.
Node* AddHeroPresence(Node& hero);

}  // namespace eh
