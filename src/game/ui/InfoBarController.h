#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"
#include "game/ui/BackKeyActions.h"

namespace eh {

class Button;
class GameStorage;
class Image;
class Node;
class PlayerStorage;
class Text;
struct SharedAssets;

// The top bar over the lobby, result, store and game panels: the coin counter and the settings
// button, which slides in the settings panel with the music, sound and vibration switches. The
// switches are the player record's and apply at once.
class InfoBarController : public Component, public IBackAction {
public:
    static constexpr float kClosedX = -200.0f;
    static constexpr float kOpenX = 45.0f;

    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Node* container = nullptr;
    Text* currencySoft = nullptr;
    Button* settingsButton = nullptr;
    Node* topBarContainer = nullptr;
    Node* musicButton = nullptr;
    Node* soundButton = nullptr;
    Node* vibrationButton = nullptr;
    Node* imageMusicOff = nullptr;
    Node* imageSoundOff = nullptr;
    Node* imageVibrationOff = nullptr;
    Node* settingsPanel = nullptr;
    Node* settingsContainer = nullptr;
    Node* backgroundImage = nullptr;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;

    // Builds the bar under `parent` (a screen canvas); it shows with the panels that have it.
    static InfoBarController* Create(Node& parent, const SharedAssets& assets);

    void Show(bool interactable);
    void Hide();
    void SetCurrencyCounter();
    bool IsSettingsOpen() const { return settingsOpen_; }

    void OnSettingsClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrationClick();
    bool OnBackKey() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelRequested(UIPanelType type);
    void OpenSettings();
    void CloseSettings(bool animated);
    void ReadSettings();
    void ApplySettings();
    void RefreshMarkers();
    float InteractSeconds() const;

    glm::vec3 settingsScale_{1.0f};
    bool settingsOpen_ = false;
};

}  // namespace eh
