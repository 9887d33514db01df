#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/ui/IInterfacePanel.h"

namespace eh {

class Image;
class Node;
class PlayerStatsMainPanel;
class PlayerStorage;
class Text;
struct SharedAssets;

// The lobby (panel Main) after a finished run: the player's level, the most days lived, the stats
// of the hero, the store button and the tap text that goes back into play.
class MainPanelController : public Component, public IInterfacePanel {
public:
    static constexpr float kDropSeconds = 0.3f;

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

    void Awake() override;

private:
    void DropIn(Node* node, glm::vec2 from, glm::vec2 over, glm::vec2 to, float firstSeconds,
                float secondSeconds);
};

}  // namespace eh
