/*
 * Lays out a grid of slot nodes and shows as many of them as there are resources. Slots are
 * generated once, by Awake or by an earlier Init, and from then on adding and removing only switch
 * ResourcePoint entries busy or free. Adding fills the lowest free slot and removing empties the
 * highest busy one. A slot with a pick-up is linked both ways, so taking the pick-up frees its
 * slot.
 */
#include "game/resources/ResourceStorage.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/resources/PickUpObjetct.h"

namespace eh {

ResourceStorage* ResourceStorage::Create(Node& parent, const std::string& name, int rows, int columns,
                                         int lines, const glm::vec3& startPos) {
    Node* node = parent.CreateChild(name);
    // Awake generates the slots from the fields below, so the node is kept inactive until they are
    // set.
    node->SetActive(false);
    auto* stack = node->AddComponent<ResourceStorage>();
    stack->rowCount = rows;
    stack->columCount = columns;
    stack->lineCount = lines;
    stack->startPos = startPos;
    node->SetActive(true);
    return stack;
}

void ResourceStorage::Awake() {
    GenerateSlots();
}

Node& ResourceStorage::Container() const {
    return pointsContainer ? *pointsContainer : GetNode();
}

glm::vec3 ResourceStorage::SlotPosition(int index) const {
    // The lower bound of 1 keeps the divisions valid for an empty grid.
    const int perLine = std::max(1, rowCount * columCount);
    const int line = index / perLine;
    const int row = (index % perLine) / std::max(1, columCount);
    const int column = index % std::max(1, columCount);
    return startPos + glm::vec3(static_cast<float>(column) * stepOffset.x,
                                static_cast<float>(line) * stepOffset.y,
                                static_cast<float>(row) * stepOffset.z);
}

Node* ResourceStorage::MakeSlotModel(Node& parent) {
    Scene& scene = GetScene();
    if (!slotTemplate.empty() && scene.HasTemplate(slotTemplate))
        return scene.Instantiate(slotTemplate, &parent);
    Node* slot = scene.CreateNode("Slot", &parent);
    slot->AddComponent<Primitive>(PrimitiveShape::Box, glm::vec3(0.25f), slotColour)->castShadow = false;
    return slot;
}

void ResourceStorage::LinkPickUp(ResourcePoint& point) {
    PickUpObjetct* pickUp = point.Point ? point.Point->GetComponent<PickUpObjetct>() : nullptr;
    if (!pickUp) return;
    point.PickUpResource = pickUp;
    pickUp->Config(&point);
    if (pickUp->Trigger) pickUp->Trigger->SetEnabled(useTriggers);
}

void ResourceStorage::GenerateSlots() {
    if (generated_) return;
    generated_ = true;
    Node& container = Container();
    const int count = std::max(0, rowCount) * std::max(0, columCount) * std::max(0, lineCount);
    for (int i = 0; i < count; ++i)
        MakeSlotModel(container);
    // Children the container already had are taken as slots too, so there can be more slots than
    // count.
    materialsPoint.clear();
    for (const auto& child : container.Children())
        materialsPoint.push_back(child.get());
    for (std::size_t i = 0; i < materialsPoint.size(); ++i)
        materialsPoint[i]->SetLocalPosition(SlotPosition(static_cast<int>(i)));
    // The pick-ups point into this list: it is sized once and never grows afterwards.
    resourcePoints.assign(materialsPoint.size(), ResourcePoint{});
    for (std::size_t i = 0; i < materialsPoint.size(); ++i) {
        resourcePoints[i].Point = materialsPoint[i];
        LinkPickUp(resourcePoints[i]);
        resourcePoints[i].Hide();
    }
}

// Clear comes before the refill, so a repeated Init shows resourceLoaded and not the sum. The
// capacity is just stored here; the number of slots is what limits the fill.
void ResourceStorage::Init(int resourceLoaded, int capacity) {
    GenerateSlots();
    storageCapacity = capacity;
    Clear();
    reverseResourceList.clear();
    // Holds addresses of the entries, last slot first, so it depends on resourcePoints keeping its
    // size.
    for (auto it = resourcePoints.rbegin(); it != resourcePoints.rend(); ++it)
        reverseResourceList.push_back(&*it);
    AddResourceToStorage(resourceLoaded);
}

void ResourceStorage::AddResourceToStorage(int count) {
    for (int n = 0; n < count; ++n) {
        auto free = std::find_if(resourcePoints.begin(), resourcePoints.end(),
                                 [](const ResourcePoint& p) { return !p.IsBusy; });
        if (free == resourcePoints.end()) return;
        // Linking again sets the trigger back to useTriggers before the slot is shown.
        LinkPickUp(*free);
        free->Config();
    }
}

// Stops early when no slot is busy, so asking for too many just empties the stack.
void ResourceStorage::RemoveResource(int count) {
    for (int n = 0; n < count; ++n) {
        auto busy = std::find_if(resourcePoints.rbegin(), resourcePoints.rend(),
                                 [](const ResourcePoint& p) { return p.IsBusy; });
        if (busy == resourcePoints.rend()) return;
        busy->Hide();
    }
}

Node* ResourceStorage::GetFreePointForAdd() {
    for (const ResourcePoint& p : resourcePoints)
        if (!p.IsBusy) return p.Point;
    return nullptr;
}

int ResourceStorage::GetLoaded() const {
    return static_cast<int>(std::count_if(resourcePoints.begin(), resourcePoints.end(),
                                          [](const ResourcePoint& p) { return p.IsBusy; }));
}

std::vector<glm::vec3> ResourceStorage::LoadedPositions() const {
    std::vector<glm::vec3> positions;
    for (const ResourcePoint& p : resourcePoints)
        if (p.IsBusy && p.Point) positions.push_back(p.Point->Position());
    return positions;
}

void ResourceStorage::Clear() {
    for (ResourcePoint& p : resourcePoints)
        p.Hide();
}

}  // namespace eh
