/*
 * Shows or hides a slot's node and keeps IsBusy in step with it.
 */
#include "game/resources/ResourcePoint.h"

#include "engine/runtime/Node.h"

namespace eh {

void ResourcePoint::Config() {
    if (Point) Point->SetActive(true);
    IsBusy = true;
}

void ResourcePoint::Hide() {
    if (Point) Point->SetActive(false);
    IsBusy = false;
}

}  // namespace eh
