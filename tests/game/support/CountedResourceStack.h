#pragma once

// A stack that counts its pieces up to a number of slots, every slot at one anchor node: the
// storages' and workbenches' tests count what arrives without building the piles' slot grids.

#include <algorithm>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Node.h"
#include "game/resources/ResourceStack.h"

namespace eh {

class CountedResourceStack : public ResourceStack {
public:
    explicit CountedResourceStack(Node* anchor = nullptr, int slots = 1000)
        : anchor_(anchor), slots_(slots) {}

    void Init(int resourceLoaded, int capacity) override {
        capacity_ = capacity;
        loaded_ = 0;
        AddResourceToStorage(resourceLoaded);
    }
    void ChangeCapacity(int capacity) override { capacity_ = capacity; }
    void AddResourceToStorage(int count) override {
        loaded_ = std::min(slots_, loaded_ + std::max(0, count));
    }
    void RemoveResource(int count) override {
        if (count > 0) loaded_ = std::max(0, loaded_ - count);
    }
    Node* GetFreePointForAdd() override { return loaded_ < slots_ ? anchor_ : nullptr; }
    int GetLoaded() const override { return loaded_; }
    int StorageCapacity() const override { return capacity_; }
    std::vector<glm::vec3> LoadedPositions() const override {
        const glm::vec3 at = anchor_ ? anchor_->Position() : glm::vec3(0.0f);
        return std::vector<glm::vec3>(static_cast<std::size_t>(loaded_), at);
    }
    void Clear() override { loaded_ = 0; }

private:
    Node* anchor_;
    int slots_;
    int loaded_ = 0;
    int capacity_ = 0;
};

// Keeps a counted stack alive on a scene node.
class CountedResourceStackHolder : public Component {
public:
    CountedResourceStack stack{nullptr};
    void Awake() override { stack = CountedResourceStack(node()); }
};

}  // namespace eh
