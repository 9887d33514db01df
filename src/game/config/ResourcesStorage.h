#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/storage/DataNode.h"
#include "game/config/BalanceProgress.h"
#include "game/config/BuildsConnections.h"
#include "game/core/Enums.h"
#include "game/core/InventoryItem.h"

namespace eh {

// One resource of the catalogue: how it looks and where it can be gathered.
struct Resource {
    eh::ResourceType ResourceType = eh::ResourceType::None;
    std::string Icon;
    std::string ResourceMover;    // template of the flying object (data/templates)
    glm::vec4 Color{1, 1, 1, 1};  // tint of the icon and the flying piece
    std::vector<ZoneVariant> ZoneVariants;
};

class PrestResources {
public:
    std::vector<Resource> resources;

    const Resource* GetResource(ResourceType resourceType) const;
    const std::vector<Resource>& ResourcesList() const { return resources; }
    // Whether the resource's first entry lists any of the given zone variants.
    bool AvialableInPlayer(ResourceType resourceType, const std::vector<ZoneVariant>& zoneVariants) const;
};

// A workbench recipe: the raw materials consumed per unit of the crafted resource.
struct Receipt {
    ResourceType RecievedResource = ResourceType::None;
    std::vector<InventoryItem> NeedMaterials;
};

struct WorkbencheResource {
    eh::WorkbenchType WorkbenchType = eh::WorkbenchType::BalkMachine;
    std::vector<ResourceType> ResourceTypes;  // what the workbench produces
};

class WorkbenchesResources {
public:
    std::vector<WorkbencheResource> workbencheResources;
    // Bound at start-up: the save store's progress and the building connections of the parameters.
    const IBalanceProgress* progress = nullptr;
    const eh::BuildsConnections* buildsConnections = nullptr;

    // True when a workbench whose building is built in the Basic world produces the resource.
    bool AvialableInPlayer(ResourceType resourceType) const;
};

// The resources catalogue, the recipes and the workbench products.
class ResourcesStorage {
public:
    PrestResources Resources;
    eh::WorkbenchesResources WorkbenchesResources;
    std::vector<Receipt> receipts;

    const Receipt* GetReceipt(ResourceType resourceType) const;

    // Requires a catalogue entry for every resource except None.
    static ResourcesStorage FromData(const DataNode& data);
};

}  // namespace eh
