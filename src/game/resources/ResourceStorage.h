#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"
#include "game/resources/ResourcePoint.h"
#include "game/resources/ResourceStack.h"

namespace eh {

class Node;
class PickUpObjetct;

// A stack of resource slots laid out as a grid: columns along x, rows along z, lines (layers) along
// y. Slots fill from the first slot of the bottom line, a line at a time, and empty from the most
// recently filled one. The slot models are made once at creation.
class ResourceStorage : public Component, public ResourceStack {
public:
    bool useTriggers = true;
    bool updatePoints = false;
    std::vector<ResourcePoint> resourcePoints;
    std::vector<ResourcePoint*> reverseResourceList;
    Node* pointsContainer = nullptr;  // this node when not set
    std::string slotTemplate;         // scene template of one slot; a small box without one
    glm::vec4 slotColour{0.8f, 0.65f, 0.4f, 1.0f};
    int storageCapacity = 0;
    glm::vec3 startPos{0.0f};
    int rowCount = 1;
    int columCount = 1;
    int lineCount = 1;
    glm::vec3 stepOffset{0.3f, 0.35f, 0.3f};
    std::vector<Node*> materialsPoint;

    // A new stack on a child node of parent, with its grid set before its slots are made.
    static ResourceStorage* Create(Node& parent, const std::string& name, int rows, int columns, int lines,
                                   const glm::vec3& startPos = glm::vec3(0.0f));

    void Awake() override;

    // ResourceStack
    void Init(int resourceLoaded, int capacity) override;
    void ChangeCapacity(int capacity) override { storageCapacity = capacity; }
    void AddResourceToStorage(int count) override;
    void AddResourceToStorage(int count, PickUpObjetct* /*pickup*/) { AddResourceToStorage(count); }
    void RemoveResource(int count) override;
    Node* GetFreePointForAdd() override;
    int GetLoaded() const override;
    int StorageCapacity() const override { return storageCapacity; }
    std::vector<glm::vec3> LoadedPositions() const override;
    void Clear() override;

    const std::vector<ResourcePoint>& ResourcePoints() const { return resourcePoints; }
    int SlotCount() const { return static_cast<int>(resourcePoints.size()); }
    // Local position of the slot at that index of the layout.
    glm::vec3 SlotPosition(int index) const;
    // Makes the slot models if they are not made yet (creation does it; owners that set the grid
    // after creation call it).
    void GenerateSlots();

private:
    Node& Container() const;
    Node* MakeSlotModel(Node& parent);
    void LinkPickUp(ResourcePoint& point);
    bool generated_ = false;
};

}  // namespace eh
