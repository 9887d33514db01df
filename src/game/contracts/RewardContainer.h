#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace eh {

class GameStorage;

// One reward box of a building panel: an icon and "prefix +value" in the reward colour.
class RewardContainer : public Component {
public:
    GameStorage* gameStorageSO = nullptr;
    std::string icon;
    std::string labelText;

    // An empty icon keeps the one shown.
    void Config(const std::string& newIcon, const std::string& prefix, const std::string& text);
    void Show(bool show);
};

}  // namespace eh
