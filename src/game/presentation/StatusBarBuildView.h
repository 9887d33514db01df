#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "game/ui/ResourceIcons.h"

namespace eh {

class Canvas;
class Image;
class ItemResource;
class ItemResourceBuild;
class Node;
class PlayerProperties;
class ResourcesStorage;
class RewardContainer;
class RectTransform;
class Slider;
class StatusBarBuild;
class Text;
class UpgradeTriggerPoint;
class UpgradeTriggerPointBuild;

// Draws a building's upgrade panel as a world canvas facing the camera, and its ground marker as a
// flat canvas on the ground. The panel's state stays in StatusBarBuild; this view gives its hit
// areas (build area, close and reward buttons) shapes that taps can land on, and copies texts,
// lines, colours and the progress into the widgets after every frame.
class StatusBarBuildView : public Component {
public:
    static constexpr float kUnitsPerCanvasUnit = 0.0075f;

    StatusBarBuild* bar = nullptr;
    const ResourcesStorage* catalogue = nullptr;
    const PlayerProperties* properties = nullptr;  // the icons of the reward boxes

    // Adds the view to a panel (once; later calls return the existing view).
    static StatusBarBuildView* Attach(StatusBarBuild& bar, const ResourcesStorage* catalogue,
                                      const PlayerProperties* properties = nullptr);

    Canvas* PanelCanvas() const { return panelCanvas_; }
    Canvas* MarkerCanvas() const { return markerCanvas_; }

    // Copies the panel's state into the widgets.
    void Refresh();
    void LateUpdate() override;

private:
    class StatusBarReward* rewardList_ = nullptr;
    struct Line {
        ItemResource* item = nullptr;
        ItemResourceBuild* build = nullptr;  // the item as a building's price line, if it is one
        RectTransform* rect = nullptr;
        ResourceIconWidget icon;
        Text* count = nullptr;
        std::uint32_t shownRevision = 0;  // the item's revision the widgets show
    };
    struct RewardBox {
        const RewardContainer* reward = nullptr;
        ResourceIconWidget icon;
        Text* label = nullptr;
        std::string shownIcon;  // looked up again only when the box's icon changes
    };

    void BuildPanel();
    void BuildButtons(Node& canvasNode);
    void BuildRewardBoxes();
    void BuildRewardList(Node& canvasNode);
    void RefreshRewardBoxes();
    void BuildMarker();
    void AddMissingLines();
    void RefreshLines();
    void RefreshButtons();
    void RefreshMarker();

    Canvas* panelCanvas_ = nullptr;
    Image* background_ = nullptr;
    Text* name_ = nullptr;
    Text* level_ = nullptr;
    Text* toolTip_ = nullptr;
    Image* buildButton_ = nullptr;
    Text* buildLabel_ = nullptr;
    Text* adLabel_ = nullptr;
    ResourceIconWidget adIcon_;
    UpgradeTriggerPoint* markerSource_ = nullptr;
    UpgradeTriggerPointBuild* marker_ = nullptr;
    Slider* progress_ = nullptr;
    std::vector<RewardBox> rewardBoxes_;
    std::vector<Line> lines_;
    Canvas* markerCanvas_ = nullptr;
    Image* markerRing_ = nullptr;
    Image* markerFill_ = nullptr;
    Text* markerText_ = nullptr;
};

}  // namespace eh
