#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eh {

class Node;

// What storages and workbenches need of a visual stack of resource slots. ResourceStorage, the
// piles of the resources code, implements it.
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

}  // namespace eh
