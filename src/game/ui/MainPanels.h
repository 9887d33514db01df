#pragma once

namespace eh {

class Node;
struct SharedAssets;

// The screen's panels and pop-ups beside the game panel, built under the screen canvas in drawing
// order: the lobby, the result, store and reload panels, the top bar over them, then the pop-ups.
// A new panel joins with one line in MainPanels.cpp.
void CreateMainPanels(Node& canvas, const SharedAssets& assets);

}  // namespace eh
