/*
 * Puts the component on a shared live list while enabled; destruction also removes it.
 */
#include "engine/ui/KeepClearArea.h"

namespace eh {

KeepClearArea::~KeepClearArea() {
    LiveList<KeepClearArea>::Remove(this);
}

void KeepClearArea::OnEnable() {
    LiveList<KeepClearArea>::Add(this);
}

void KeepClearArea::OnDisable() {
    LiveList<KeepClearArea>::Remove(this);
}

}  // namespace eh
