/*
 * Announces a found object whenever ShowFindedObjectAction is raised while the component is
 * enabled. Show fills in the icon and the texts, then restarts the Announce routine. That routine
 * swells the container, holds it, shrinks it and switches it off.
 */
#include "game/quests/FindedObjectUI.h"

#include "engine/runtime/Node.h"
#include "engine/tween/Tweens.h"
#include "game/core/FindedObjectUIEvents.h"

namespace eh {

namespace {
std::string Format(std::string format, const std::string& value) {
    const auto at = format.find("{0}");
    // Only the first {0} is replaced; a format without one comes back unchanged.
    if (at != std::string::npos) format.replace(at, 3, value);
    return format;
}
}  // namespace

bool FindedObjectUI::Showing() const {
    return container && container->ActiveSelf();
}

void FindedObjectUI::Awake() {
    if (container) container->SetActive(false);
}

void FindedObjectUI::OnEnable() {
    FindedObjectUIEvents::ShowFindedObjectAction.Add(
        this, [this](ResourceType type, int count) { Show(type, count); });
}

void FindedObjectUI::OnDisable() {
    FindedObjectUIEvents::ShowFindedObjectAction.Remove(this);
}

void FindedObjectUI::Show(ResourceType type, int count) {
    resourceIcon = type;
    resourceText = Format(resourceTextFormat, std::string(ToString(type)));
    countText = Format("x{0}", std::to_string(count));
    ++shownCount;
    if (!container) return;
    // An announcement still running is stopped first, or its last step would switch the container
    // off in the middle of the new one.
    StopRoutine(announce_);
    announce_ = StartRoutine(Announce());
}

Routine FindedObjectUI::Announce() {
    container->SetActive(true);
    container->SetLocalScale(glm::vec3(0.0f));
    if (Tweens::Instance()) {
        Tweens::Kill(container);
        Tweens::Scale(container, 1.0f, kScaleSeconds).SetEase(Ease::Flash);
    } else {
        container->SetLocalScale(glm::vec3(1.0f));
    }
    // The wait covers the swelling too: 0.3 + 2.0 = 2.3 s, and with tweens 0.3 s of shrinking
    // follows, 2.6 s in all.
    co_await Seconds(kScaleSeconds + kHoldSeconds);
    if (Tweens::Instance()) {
        Tweens::Scale(container, 0.0f, kScaleSeconds);
        co_await Seconds(kScaleSeconds);
    }
    container->SetActive(false);
}

}  // namespace eh
