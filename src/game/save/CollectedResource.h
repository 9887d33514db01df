#pragma once

#include <string_view>
#include <vector>

#include "game/core/Enums.h"

namespace eh {

// An amount of one resource already paid or stored.
struct CollectedResource {
    static constexpr std::string_view JsonKeyField = "ResourceType";
    eh::ResourceType ResourceType = eh::ResourceType::Wood;
    int CollectedCount = 0;

    template <class F>
    void Fields(F& f) {
        f("ResourceType", ResourceType);
        f("CollectedCount", CollectedCount);
    }

    friend bool operator==(const CollectedResource&, const CollectedResource&) = default;
};

// Finds the entry of a resource, appending a zero entry when there is none.
CollectedResource& FindOrAddCollected(std::vector<CollectedResource>& list, ResourceType type);
const CollectedResource* FindCollected(const std::vector<CollectedResource>& list, ResourceType type);

// Payments made toward one level of a building.
struct CollectedResourceBuild {
    static constexpr std::string_view JsonKeyField = "BuildLevel";
    int BuildLevel = 0;
    std::vector<CollectedResource> CollectedResources;

    template <class F>
    void Fields(F& f) {
        f("BuildLevel", BuildLevel);
        f("CollectedResources", CollectedResources);
    }

    friend bool operator==(const CollectedResourceBuild&, const CollectedResourceBuild&) = default;
};

}  // namespace eh
