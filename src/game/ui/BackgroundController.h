#pragma once

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class Image;
class Node;
class PlayerStorage;
class Text;
struct SharedAssets;

// The layer behind every panel. When every panel is put away (a request for None) it shows with the
// current-day box; any other panel request puts it away.
class BackgroundController : public Component {
public:
    static constexpr const char* currencyDayFormat = "第 {0} 天";  // "day {0}"

    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Image* backgroundImage = nullptr;
    Node* currencyDayContainer = nullptr;
    Text* currencyDayText = nullptr;
    Node* newSurvivourContainer = nullptr;

    // Builds the layer under `parent` (a screen canvas), behind what is built after it; starts hidden.
    static BackgroundController* Create(Node& parent, const SharedAssets& assets);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPanelRequested(UIPanelType type);
};

}  // namespace eh
