/*
 * Reads resources, recipes and workbench product lists, and answers whether a resource can be had
 * from given zones or from built workbenches. FromData fills the three lists first and then checks
 * them against each other, so a product without a recipe is reported at load. The workbench query
 * also depends on progress and buildsConnections, which FromData does not set; until both are
 * bound it answers false. Lookups return the first match.
 */
#include "game/config/ResourcesStorage.h"

#include <algorithm>

#include "game/config/ConfigReaders.h"

namespace eh {

const Resource* PrestResources::GetResource(ResourceType resourceType) const {
    for (const auto& resource : resources)
        if (resource.ResourceType == resourceType) return &resource;
    return nullptr;
}

// True when the resource's ZoneVariants and the given list share at least one variant. For a
// resource found in variants X and Y, a list holding just Y is enough. An empty list on either
// side gives false, as does a resource without an entry.
bool PrestResources::AvialableInPlayer(ResourceType resourceType,
                                       const std::vector<ZoneVariant>& zoneVariants) const {
    const Resource* resource = GetResource(resourceType);
    if (!resource) return false;
    return std::any_of(
        resource->ZoneVariants.begin(), resource->ZoneVariants.end(), [&](ZoneVariant variant) {
            return std::find(zoneVariants.begin(), zoneVariants.end(), variant) != zoneVariants.end();
        });
}

bool WorkbenchesResources::AvialableInPlayer(ResourceType resourceType) const {
    // Both are needed: buildsConnections maps a workbench to its building, and progress tells
    // whether that building is unlocked.
    if (!progress || !buildsConnections) return false;
    for (const auto& workbench : workbencheResources) {
        // Workbenches count only where they are built in the main world, whatever world is played.
        const BuildType house = buildsConnections->GetBuild(workbench.WorkbenchType);
        // A locked building skips just this workbench; a later one may still make the same
        // resource.
        if (!progress->IsBuildUnlocked(WorldType::Basic, house)) continue;
        const auto& products = workbench.ResourceTypes;
        if (std::find(products.begin(), products.end(), resourceType) != products.end()) return true;
    }
    return false;
}

// Null means that no recipe yields the resource, which FromData uses to find products lacking one.
const Receipt* ResourcesStorage::GetReceipt(ResourceType resourceType) const {
    for (const auto& receipt : receipts)
        if (receipt.RecievedResource == resourceType) return &receipt;
    return nullptr;
}

namespace {

Resource ReadResource(const DataNode& item) {
    item.OnlyKeys({"ResourceType", "Icon", "ResourceMover", "Color", "ZoneVariants"});
    Resource resource;
    resource.ResourceType = item["ResourceType"].Enum<ResourceType>();
    // None is refused here and exempted from the coverage check in FromData, so the list holds
    // real resources alone.
    if (resource.ResourceType == ResourceType::None) item["ResourceType"].Fail("'None' is not a resource");
    resource.Icon = item.String("Icon", "");
    resource.ResourceMover = item.String("ResourceMover", "");
    if (auto color = item.Find("Color")) resource.Color = color->Color();
    // Without this key the list stays as Resource creates it; a resource with no variants is not
    // available from any zone.
    if (auto variants = item.Find("ZoneVariants"))
        resource.ZoneVariants = ReadEnumList<ZoneVariant>(*variants);
    return resource;
}

Receipt ReadReceipt(const DataNode& item) {
    item.OnlyKeys({"RecievedResource", "NeedMaterials"});
    Receipt receipt;
    receipt.RecievedResource = item["RecievedResource"].Enum<ResourceType>();
    const DataNode materials = item["NeedMaterials"];
    receipt.NeedMaterials = ReadInventoryItems(materials);
    if (receipt.NeedMaterials.empty()) materials.Fail("a recipe needs at least one material");
    // A count of 0 or less would make a material free or hand it back when the recipe is consumed.
    for (const InventoryItem& material : receipt.NeedMaterials)
        if (material.Count <= 0) materials.Fail("a recipe consumes at least 1 of each material");
    return receipt;
}

WorkbencheResource ReadWorkbencheResource(const DataNode& item) {
    item.OnlyKeys({"WorkbenchType", "ResourceTypes"});
    // Filled by position: the workbench type first, then its products.
    return {item["WorkbenchType"].Enum<WorkbenchType>(), ReadEnumList<ResourceType>(item["ResourceTypes"])};
}

}  // namespace

ResourcesStorage ResourcesStorage::FromData(const DataNode& data) {
    data.OnlyKeys({"resources", "receipts", "workbencheResources"});
    ResourcesStorage storage;
    const DataNode resources = data["resources"];
    for (const DataNode& item : resources.Items())
        storage.Resources.resources.push_back(ReadResource(item));
    // The last argument lists the values that need no entry.
    RequireEntryForEvery<ResourceType>(
        resources, [&](ResourceType type) { return storage.Resources.GetResource(type) != nullptr; },
        {ResourceType::None});

    for (const DataNode& item : data["receipts"].Items())
        storage.receipts.push_back(ReadReceipt(item));

    const DataNode workbenches = data["workbencheResources"];
    for (const DataNode& item : workbenches.Items())
        storage.WorkbenchesResources.workbencheResources.push_back(ReadWorkbencheResource(item));
    // There is no lookup by workbench type, so the check searches the list itself. A workbench
    // with an empty product list still counts as present.
    RequireEntryForEvery<WorkbenchType>(workbenches, [&](WorkbenchType type) {
        const auto& list = storage.WorkbenchesResources.workbencheResources;
        return std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.WorkbenchType == type; });
    });
    // Every product of a workbench needs a recipe.
    for (const auto& workbench : storage.WorkbenchesResources.workbencheResources)
        for (ResourceType product : workbench.ResourceTypes)
            if (!storage.GetReceipt(product))
                data["receipts"].Fail("no recipe for ResourceType '" + std::string(ToString(product)) + "'");
    return storage;
}

}  // namespace eh
