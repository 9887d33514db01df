#include "game/world/LocationRegistries.h"

#include <algorithm>
#include <string>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"

namespace eh {

void SurvivorsInLocation::AddSurvivor(Survivor* survivor) {
    if (std::find(survivors.begin(), survivors.end(), survivor) == survivors.end())
        survivors.push_back(survivor);
}

Node* NotLocationResources::GetNotLocationResource(ResourceType type) const {
    for (const auto& [node, resource] : map_.Entries())
        if (resource == type && node && node->ActiveInHierarchy()) return node;
    return nullptr;
}

std::vector<IMine*> FireplaceBuilds::GetFireplaces() const {
    std::vector<IMine*> out;
    for (const auto& e : map_.Entries())
        out.push_back(e.second);
    return out;
}

void Storages::AddStorage(StorageType type, IMine* storage) {
    if (!map_.Add(type, storage)) Log::Warning("[!!!]: Storage contains: " + std::string(ToString(type)));
}

IMine* Storages::GetStorage(StorageType type) const {
    if (auto* s = map_.Find(type)) return *s;
    Log::Warning("[!!!]: Storage not finded. [" + std::string(ToString(type)) + "]");
    return nullptr;
}

void LocationQuests::AddQuest(Quest* quest) {
    if (std::find(quests.begin(), quests.end(), quest) == quests.end()) quests.push_back(quest);
}

Quest* LocationQuests::GetQuest(QuestType type) const {
    if (!typeOf) return nullptr;
    for (Quest* q : quests)
        if (typeOf(q) == type) return q;
    return nullptr;
}

}  // namespace eh
