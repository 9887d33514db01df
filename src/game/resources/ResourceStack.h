#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eh {

class Node;

// What storages and workbenches need of a visual stack of resource slots. The resource stacks of
// the resources code implement it; CountedResourceStack is a plain one.
class ResourceStack {
public:
    virtual ~ResourceStack() = default;
    virtual void Init(int resourceLoaded, int capacity) = 0;
    virtual void ChangeCapacity(int capacity) = 0;
    virtual void AddResourceToStorage(int count) = 0;
    virtual void RemoveResource(int count) = 0;
    // The place of the first free slot, or none when every slot is taken.
    virtual Node* GetFreePointForAdd() = 0;
    virtual int GetLoaded() const = 0;
    virtual int StorageCapacity() const = 0;
    // World positions of the slots that hold a resource.
    virtual std::vector<glm::vec3> LoadedPositions() const = 0;
    virtual void Clear() = 0;
};

// A stack that counts its pieces up to a number of slots; every slot sits at one anchor node.
class CountedResourceStack : public ResourceStack {
public:
    explicit CountedResourceStack(Node* anchor = nullptr, int slots = 1000)
        : anchor_(anchor), slots_(slots) {}

    void Init(int resourceLoaded, int capacity) override;
    void ChangeCapacity(int capacity) override { capacity_ = capacity; }
    void AddResourceToStorage(int count) override;
    void RemoveResource(int count) override;
    Node* GetFreePointForAdd() override;
    int GetLoaded() const override { return loaded_; }
    int StorageCapacity() const override { return capacity_; }
    std::vector<glm::vec3> LoadedPositions() const override;
    void Clear() override { loaded_ = 0; }

private:
    Node* anchor_;
    int slots_;
    int loaded_ = 0;
    int capacity_ = 0;
};

}  // namespace eh

#include "engine/runtime/Component.h"

namespace eh {

// Keeps a counted stack alive on a scene node (the stack of a storage or a workbench pile).
class CountedResourceStackHolder : public Component {
public:
    CountedResourceStack stack{nullptr};
    void Awake() override { stack = CountedResourceStack(node()); }
};

}  // namespace eh
