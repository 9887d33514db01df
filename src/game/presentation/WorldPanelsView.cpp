/*
 * Searches the scene below its root for objects that need a panel, sign or marker and passes each
 * to the Attach of the matching view. The search runs on enabling and again at each level start.
 * The views then refresh themselves; this component keeps just their number.
 */
#include "game/presentation/WorldPanelsView.h"

#include <vector>

#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/buildings/ADRewardResources.h"
#include "game/buildings/NeedsMaterialViewer.h"
#include "game/buildings/StatusBarBuild.h"
#include "game/contracts/StatusBarZone.h"
#include "game/core/GameManagerEvents.h"
#include "game/defence/StatusBarFence.h"
#include "game/presentation/FenceBarView.h"
#include "game/presentation/KeyBoxUIView.h"
#include "game/presentation/PointerView.h"
#include "game/presentation/PortalPanelView.h"
#include "game/presentation/RewardPileSignView.h"
#include "game/presentation/StatusBarBuildView.h"
#include "game/presentation/WorkbenchSignView.h"
#include "game/presentation/ZonePanelView.h"
#include "game/quests/KeyBoxUI.h"
#include "game/world/Pointer.h"

namespace eh {

std::size_t WorldPanelsView::AttachAll() {
    Node& root = GetScene().Root();
    std::size_t count = 0;
    std::vector<StatusBar*> bars;
    root.GetComponentsInChildren<StatusBar>(bars, true);
    for (StatusBar* bar : bars) {
        // The specific types are tested first, since both are also StatusBar; whatever matches
        // neither gets the zone panel.
        if (auto* build = dynamic_cast<StatusBarBuild*>(bar))
            StatusBarBuildView::Attach(*build, catalogue, properties);
        else if (auto* portal = dynamic_cast<StatusBarPortal*>(bar))
            PortalPanelView::Attach(*portal);
        else
            ZonePanelView::Attach(*bar, catalogue);
        ++count;
    }
    std::vector<NeedsMaterialViewer*> signs;
    root.GetComponentsInChildren<NeedsMaterialViewer>(signs, true);
    for (NeedsMaterialViewer* sign : signs)
        WorkbenchSignView::Attach(*sign, catalogue);
    std::vector<Pointer*> pointers;
    root.GetComponentsInChildren<Pointer>(pointers, true);
    for (Pointer* pointer : pointers)
        PointerView::Attach(*pointer, catalogue);
    std::vector<ADRewardResources*> piles;
    root.GetComponentsInChildren<ADRewardResources>(piles, true);
    for (ADRewardResources* pile : piles)
        RewardPileSignView::Attach(*pile, catalogue);
    std::vector<KeyBoxUI*> boxPanels;
    root.GetComponentsInChildren<KeyBoxUI>(boxPanels, true);
    for (KeyBoxUI* boxPanel : boxPanels)
        KeyBoxUIView::Attach(*boxPanel, catalogue);
    std::vector<StatusBarFence*> repairSigns;
    root.GetComponentsInChildren<StatusBarFence>(repairSigns, true);
    for (StatusBarFence* sign : repairSigns)
        FenceBarView::Attach(*sign, catalogue);
    // Counts the objects found, not the views newly added: four bars, two signs and one pointer
    // give 7 on the first run and 7 again on the next.
    viewCount_ =
        count + signs.size() + pointers.size() + piles.size() + boxPanels.size() + repairSigns.size();
    return viewCount_;
}

// Objects already in the scene are handled at once, without waiting for a level start.
void WorldPanelsView::OnEnable() {
    AttachAll();
    GameManagerEvents::LevelStartAction.Add(this, [this] { AttachAll(); });
}

void WorldPanelsView::OnDisable() {
    // The handler captures this, so it is removed under the same key before the component can go
    // away.
    GameManagerEvents::LevelStartAction.Remove(this);
}

}  // namespace eh
