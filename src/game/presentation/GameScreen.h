#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiView.h"
#include "game/core/Enums.h"

namespace eh {

class Canvas;
class FontAtlas;
class GamePanelController;
class LightingController;
class Node;
class PromoPanelView;
class Renderer;
class Scene;
class UIController;
class UiOverlay;
class WorldPanelsView;
struct SharedAssets;

// The game as the player sees it: the screen canvas with the panel switcher, the loading panel and
// the play HUD; the world panels' views; the time-of-day lighting; the pointer's way into the
// widgets (a press on a widget goes to the UI and not to the joystick); and the back key (Escape),
// which closes an open building panel.
//
// Everything but drawing works without a renderer, so headless runs have the same UI state. Destroy
// it before the scene.
class GameScreen {
public:
    static std::unique_ptr<GameScreen> Create(Scene& scene, const SharedAssets& assets, Node* uiParent);
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Starts drawing the UI over the renderer's frames (the font is opened on the first attach).
    void AttachRenderer(Renderer& renderer);
    // Before the renderer goes away.
    void DetachRenderer();

    void SetTimeOfDay(TimeOfDay timeOfDay, float blendSeconds);
    // The script's `tap NAME`.
    bool Tap(const std::string& name);
    // The view taps are tested against: the last drawn frame's, or the main camera's on the screen.
    UiView CurrentView() const;

    Canvas& ScreenCanvas() const { return *screenCanvas_; }
    UIController& Panels() const { return *controller_; }
    PromoPanelView& Promo() const { return *promo_; }
    GamePanelController& GamePanel() const { return *gamePanel_; }
    WorldPanelsView& WorldPanels() const { return *worldPanels_; }
    LightingController& Lighting() const { return *lighting_; }
    UiEventSystem& Events() { return events_; }
    FontAtlas* Font() const { return font_.get(); }

private:
    explicit GameScreen(Scene& scene);
    void PointerStep();
    void BackKeyStep();
    void SuspendJoystick(bool suspend);

    Scene& scene_;
    UiEventSystem events_;
    int inputSystem_ = 0;
    Canvas* screenCanvas_ = nullptr;
    UIController* controller_ = nullptr;
    PromoPanelView* promo_ = nullptr;
    GamePanelController* gamePanel_ = nullptr;
    WorldPanelsView* worldPanels_ = nullptr;
    LightingController* lighting_ = nullptr;
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<UiOverlay> overlay_;
    bool fontTried_ = false;
};

}  // namespace eh
