#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Image;
class Node;
class PlayerStatsMainPanel;
class PlayerStorage;
class RectTransform;
class Text;
struct SharedAssets;

// The lobby (panel Main) after a finished run: the player's level, the most days lived, the stats
// of the hero, the store button and the tap text that goes back into play.
class MainPanelController : public Component, public IInterfacePanel {
public:
    static constexpr float kDropSeconds = 0.3f;
    // On a screen held sideways the texts, the stats and the play button stand in a column at this
    // fraction of the width, leaving the middle of the screen to the hero on the lobby's stage.
    static constexpr float kLandscapeColumnX = 0.28f;

    PlayerStorage* playerStorageSO = nullptr;
    Node* panelContainer = nullptr;
    Node* buttonStore = nullptr;
    Image* newSkinsImage = nullptr;
    Node* tapTextContainer = nullptr;
    Node* buttonStoreRect = nullptr;
    PlayerStatsMainPanel* playerStatsMainPanel = nullptr;
    Text* levelText = nullptr;
    Text* totalDays = nullptr;
    std::string totalDayFormat = "Greatest days alive: {0}";

    // Builds the lobby under `parent` (a screen canvas) and registers it; starts hidden.
    static MainPanelController* Create(Node& parent, const SharedAssets& assets);
    static std::string FormatOne(const std::string& format, int value);

    eh::UIPanelType UIPanelType() const override { return eh::UIPanelType::Main; }
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;

    void OnStoreClick();
    void OnPlayClick();

    // Lays the column out for the screen's orientation (centred when upright).
    void FitToScreen();
    bool InColumn() const { return arrangedLandscape_ == 1; }

    void Awake() override;
    void LateUpdate() override;

private:
    void DropIn(Node* node, glm::vec2 from, glm::vec2 over, glm::vec2 to, float firstSeconds,
                float secondSeconds);

    std::vector<RectTransform*> columnWidgets_;
    int arrangedLandscape_ = -1;  // -1 until laid out
};

}  // namespace eh
