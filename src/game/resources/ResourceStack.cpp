/*
 * Models a stack of slots as a bare count: loaded_ stays between 0 and slots_, and every slot
 * shares the place of anchor_.
 */
#include "game/resources/ResourceStack.h"

#include <algorithm>

#include "engine/runtime/Node.h"

namespace eh {

void CountedResourceStack::Init(int resourceLoaded, int capacity) {
    capacity_ = capacity;
    loaded_ = 0;
    AddResourceToStorage(resourceLoaded);
}

// What does not fit is dropped: with slots_ 5 and loaded_ 4, adding 3 gives 5. The limit is
// slots_, not capacity_.
void CountedResourceStack::AddResourceToStorage(int count) {
    loaded_ = std::min(slots_, loaded_ + std::max(0, count));
}

void CountedResourceStack::RemoveResource(int count) {
    if (count <= 0) return;
    loaded_ = std::max(0, loaded_ - count);
}

Node* CountedResourceStack::GetFreePointForAdd() {
    return loaded_ < slots_ ? anchor_ : nullptr;
}

std::vector<glm::vec3> CountedResourceStack::LoadedPositions() const {
    const glm::vec3 at = anchor_ ? anchor_->Position() : glm::vec3(0.0f);
    return std::vector<glm::vec3>(static_cast<std::size_t>(loaded_), at);
}

}  // namespace eh
