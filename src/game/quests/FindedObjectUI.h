#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "game/core/Enums.h"

namespace eh {

class Node;

// The pop-up that announces a found object (a key, a box's reward): its icon, its name and the
// count, swelling in, held for 2 s and shrinking away.
class FindedObjectUI : public Component {
public:
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kHoldSeconds = 2.0f;

    Node* container = nullptr;
    eh::ResourceType resourceIcon = eh::ResourceType::None;
    std::string resourceText;
    std::string countText;
    std::string resourceTextFormat = "Finded <color=yellow>{0}</color>";
    // How many announcements it has shown since it was made.
    int shownCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(eh::ResourceType type, int count);
    bool Showing() const;

private:
    Routine Announce();
    RoutineHandle announce_;
};

}  // namespace eh
