#pragma once

#include <vector>

namespace eh {

class KVXBtn;
class Node;

// The channel's buttons beside the settings switches: for each channel with legal panels, its age
// tips and privacy policy buttons (shown only in that channel's build), and a button that asks for
// the recommended advert in every build.
struct SettingsChannelButtons {
    Node* column = nullptr;
    std::vector<KVXBtn*> buttons;

    static SettingsChannelButtons Create(Node& settingsPanel);
};

}  // namespace eh
