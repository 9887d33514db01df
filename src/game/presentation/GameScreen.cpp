/*
 * Assembles the player's interface and feeds input into it. Create wires the screen canvas, the
 * lighting and the world panels, then adds a scene system that runs the pointer and back key steps
 * in the input phase. Drawing is separate: AttachRenderer adds an overlay, and without one taps
 * are tested against a view worked out from the camera or the screen size. The scene must outlive
 * this object, because the destructor takes the system back out of it.
 */
#include "game/presentation/GameScreen.h"
#include "game/core/AssetWiring.h"

#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/InputState.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/UiOverlay.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/config/GameData.h"
#include "game/core/SharedAssets.h"
#include "game/hero/JoystickInput.h"
#include "game/presentation/BoosterViews.h"
#include "game/presentation/LightingController.h"
#include "game/presentation/WorldPanelsView.h"
#include "game/ui/AdvertOverlay.h"
#include "game/ui/GDPRController.h"
#include "game/ui/BackKeyActions.h"
#include "game/ui/BackgroundController.h"
#include "game/ui/GamePanelController.h"
#include "game/ui/KVXLegalPanels.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MainPanels.h"
#include "game/ui/OffscreenTargetIndicators.h"
#include "game/ui/PopUpAttack.h"
#include "game/ui/PromoPanelView.h"
#include "game/ui/TaskPanelView.h"
#include "game/ui/UIController.h"
#include "game/ui/WidgetTaps.h"

namespace eh {

GameScreen::GameScreen(Scene& scene) : scene_(scene), events_(scene) {}

GameScreen::~GameScreen() {
    // The overlay holds a raw pointer to the font, so it goes while the font is still alive. The
    // input system must be removed too, since its callback holds a raw pointer to this object.
    overlay_.reset();
    scene_.RemoveSystem(inputSystem_);
}

std::unique_ptr<GameScreen> GameScreen::Create(Scene& scene, const SharedAssets& assets, Node* uiParent) {
    std::unique_ptr<GameScreen> screen(new GameScreen(scene));
    Node* canvasNode = scene.CreateNode("ScreenCanvas", uiParent);
    canvasNode->SetActive(false);  // wakes once everything is wired
    screen->screenCanvas_ = canvasNode->AddComponent<Canvas>();
    screen->screenCanvas_->space = CanvasSpace::Screen;

    screen->controller_ = AddWired<UIController>(*canvasNode, assets);
    BackgroundController::Create(*canvasNode, assets);
    screen->gamePanel_ = GamePanelController::Create(*canvasNode, assets);
    TaskPanelView::Create(screen->gamePanel_->GetNode(), assets);
    OffscreenTargetIndicators::Create(*canvasNode, assets);
    PopUpAttack::Create(*canvasNode, assets);
    BoosterViews::Create(*canvasNode, assets.boosterStorage);
    CreateMainPanels(*canvasNode, assets);
    // The loading panel is looked for by node name, under uiParent when there is one and in the
    // whole scene otherwise. If it isn't found, the promo view is created with a null panel.
    Node* loading = uiParent ? uiParent->Find("Promo") : scene.FindNode("Promo");
    screen->promo_ =
        PromoPanelView::Create(*canvasNode, loading ? loading->GetComponent<LoadingPanel>() : nullptr);
    GDPRController::Create(*canvasNode, assets);
    KVXLegalPanels::Create(*canvasNode);
    AdvertOverlay::Create(*canvasNode, assets);  // above everything

    canvasNode->SetActive(true);

    Node* lighting = scene.CreateNode("Lighting", uiParent);
    // The node stays inactive while its component is added and its fields are set, so the
    // component doesn't wake half wired. The world panels below follow the same order.
    lighting->SetActive(false);
    screen->lighting_ = AddWired<LightingController>(*lighting, assets);
    lighting->SetActive(true);

    Node* panels = scene.CreateNode("WorldPanels", uiParent);
    panels->SetActive(false);
    screen->worldPanels_ = panels->AddComponent<WorldPanelsView>();
    screen->worldPanels_->catalogue = assets.resourcesStorage;
    if (assets.gameData) screen->worldPanels_->properties = &assets.gameData->playerProperties;
    panels->SetActive(true);

    // The callback keeps the plain pointer because the unique_ptr is handed to the caller. Moving
    // the owner does not move the object, so the pointer holds until the destructor removes the
    // system.
    GameScreen* raw = screen.get();
    screen->inputSystem_ = scene.AddSystem(Scene::Phase::Input, [raw](float) {
        raw->PointerStep();
        raw->BackKeyStep();
    });
    return screen;
}

void GameScreen::AttachRenderer(Renderer& renderer) {
    // The font is tried once only. After a failure, later attaches do not retry or log again, and
    // the overlay is built with a null font.
    if (!fontTried_) {
        fontTried_ = true;
        std::string error;
        font_ = FontAtlas::Open("", 0, error);
        if (!font_) Log::Error("no font for the interface: " + error);
    }
    overlay_ = std::make_unique<UiOverlay>(renderer, scene_, font_.get());
}

void GameScreen::DetachRenderer() {
    // Only the overlay goes. The font stays loaded, so attaching another renderer reuses it.
    overlay_.reset();
}

void GameScreen::SetTimeOfDay(TimeOfDay timeOfDay, float blendSeconds) {
    lighting_->SetTimeOfDay(timeOfDay, blendSeconds);
}

bool GameScreen::Tap(const std::string& name) {
    return TapNamedWidget(scene_, name);
}

UiView GameScreen::CurrentView() const {
    // An overlay that has not drawn a frame yet may have no usable size, so a width of 1 or less
    // falls through to the main camera, and with no camera to a view that has just the screen's
    // size.
    if (overlay_ && overlay_->LastView().size.x > 1.0f) return overlay_->LastView();
    const glm::vec2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    if (const Camera* camera = Camera::Main(scene_)) return UiView::FromCamera(*camera, screen);
    UiView view;
    view.size = screen;
    return view;
}

void GameScreen::PointerStep() {
    const InputState& input = InputState::Current();
    if (!input.PointerDown() && !input.PointerUp()) return;
    const UiView view = CurrentView();
    // The press is handled before the release, so a tap that starts and ends within one frame
    // still reaches the widgets in the right order. Only a press the UI accepts suspends the
    // joystick.
    if (input.PointerDown() && events_.PointerDown(view, input.PointerPosition())) SuspendJoystick(true);
    if (input.PointerUp()) {
        events_.PointerUp(view, input.PointerPosition());
        // Any release gives the joystick back, whether or not the press had suspended it, so it
        // can't stay off after a drag that ends outside the widget.
        SuspendJoystick(false);
    }
}

void GameScreen::BackKeyStep() {
    const bool escape = InputState::Current().KeyPressed(Key::Escape);
    // The device key is polled even when Escape is pressed, so both together count as one back
    // press.
    const bool deviceBack = DeviceServices::Current().PollBackKey();
    if (!escape && !deviceBack) return;
    // A registered action that handles the key ends the step. Otherwise the building panels found
    // under the root are gathered first and the open ones closed afterwards, so closing one can't
    // disturb the search.
    if (BackKeyActions::Handle()) return;
    std::vector<StatusBarBuild*> panels;
    scene_.Root().GetComponentsInChildren<StatusBarBuild>(panels, false);
    for (StatusBarBuild* panel : panels)
        if (panel->IsOpen()) panel->CloseWindow();
}

// A press that lands on a widget must not also steer the hero.
void GameScreen::SuspendJoystick(bool suspend) {
    // The joystick is looked up by name on each call and no pointer is kept, so a scene without
    // one, or one that replaces it, needs no extra care.
    Node* node = scene_.FindNode("Joystick");
    if (!node) return;
    if (auto* input = node->GetComponent<JoystickInput>()) input->SetEnabled(!suspend);
}

}  // namespace eh
