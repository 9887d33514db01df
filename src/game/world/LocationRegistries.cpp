/*
 * Finds what survivors, monsters and quests in a location should turn to next. The two target
 * searches work alike: they walk a registry in registration order, gather the entries that pass
 * their checks in a member list, then choose by distance. Mine searches also consult the survivors
 * registry, so that two survivors are not sent to one mine, while monster searches first ask
 * whether the main storage is to be raided. Both rely on hooks and pointers set from outside and
 * treat a missing one as "no restriction" or "nothing there".
 */
#include "game/world/LocationRegistries.h"

#include <algorithm>
#include <string>

#include "engine/device/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/runtime/Node.h"
#include "game/contracts/HeroStats.h"
#include "game/contracts/IEnemyTarget.h"
#include "game/contracts/IMine.h"
#include "game/core/DependencyContainer.h"
#include "game/save/PlayerInventory.h"
#include "game/save/PlayerStorage.h"
#include "game/world/Zone.h"

namespace eh {

namespace {

// Both searches compare strictly against this, so a mine or target exactly 999 units away is
// already out of range.
constexpr float kNoMineFurther = 999.0f;
constexpr float kNearEnough = 5.0f;

// A mine without a zone counts as standing in open ground.
bool StandsInOpenGround(const IMine& mine) {
    return !mine.ZoneParent || !mine.ZoneParent->IsLocked;
}

}  // namespace

IMine* MineObjects::GetMineObjectForSurvivor(const glm::vec3& fromPos, ResourceType resourceType,
                                             NavAgent* agent) {
    // The list is a member so that its memory is reused; what the previous search left in it has
    // to go first.
    candidates_.clear();
    for (const auto& [collider, mine] : map_.Entries()) {
        if (!mine || !mine->ResourceTransform) continue;
        if (mine->ResourceType != resourceType || mine->Destructed || !StandsInOpenGround(*mine)) continue;
        if (MineBusy(mine)) continue;
        // Asked last, so a path is looked up only for mines that passed the other checks.
        if (agent && !IsCorrectPath(agent, mine->ResourceTransform->Position())) continue;
        candidates_.push_back(mine);
    }
    float bestDistance = kNoMineFurther;
    IMine* best = nullptr;
    for (IMine* candidate : candidates_) {
        const float distance = glm::distance(fromPos, candidate->ResourceTransform->Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
        // Ends the search at the first mine under 5 units, even if a later one is nearer: with
        // candidates at 12, 4 and 2 units in that order, the mine at 4 is returned.
        if (bestDistance < kNearEnough) break;
    }
    return best;
}

// Without the registry or its hook no mine is busy. The survivor who is asking is not exempt: a
// mine it still targets counts as taken for it too.
bool MineObjects::MineBusy(IMine* mine) const {
    if (!survivors || !survivors->targetOf) return false;
    for (const Survivor* survivor : survivors->survivors)
        if (survivors->targetOf(survivor) == mine) return true;
    return false;
}

bool MineObjects::IsCorrectPath(NavAgent* agent, const glm::vec3& toPos) const {
    if (!agent || !agent->IsAgentEnabled()) return true;
    const glm::vec3 towardAgent = agent->AgentPosition() - toPos;
    const float length = glm::length(towardAgent);
    // An agent standing on the point gives a length near zero; the division is then skipped and
    // toPos itself is tested.
    const glm::vec3 unit = length > 1e-6f ? towardAgent / length : glm::vec3(0.0f);
    // With the agent at x = 10 and the mine at x = 4, unit is +1 along x and the path is asked for
    // x = 3.
    return agent->HasCompletePath(toPos - unit);
}

void MineObjects::RestoreAllMinings() {
    for (const auto& [collider, mine] : map_.Entries())
        if (mine && mine->Destructed) mine->Restore();
}

void SurvivorsInLocation::AddSurvivor(Survivor* survivor) {
    if (std::find(survivors.begin(), survivors.end(), survivor) == survivors.end())
        survivors.push_back(survivor);
}

IEnemyTarget* EnemiesTarget::GetTargetObjectForEnemies(const glm::vec3& from, float inRadius,
                                                       const ReachCheck& reachable) {
    // A radius of exactly 0 means no limit. The storage is returned without regard to distance,
    // health or the reach check.
    if (inRadius == 0.0f && RaidsStorage()) return MainBuildTarget;
    candidates_.clear();
    for (const auto& [volume, target] : map_.Entries()) {
        if (!target) continue;
        if (target->CurrencyEnemy() && !target->MultiTargeting()) continue;
        const HeroStats* stats = target->PlayerStats();
        if (!stats || stats->IsDead || stats->Health <= 0) continue;
        const Node* at = target->TargetTransform();
        if (!at || !at->ActiveInHierarchy()) continue;
        if (inRadius != 0.0f && glm::distance(from, at->Position()) >= inRadius) continue;
        candidates_.push_back(target);
    }
    // Must come before the stable sort: otherwise equally distant targets would be taken in
    // registration order and monsters would crowd onto the same one.
    DependencyContainer::Shuffle(candidates_);
    const auto distance = [&from](const IEnemyTarget* target) {
        return glm::distance(from, target->TargetTransform()->Position());
    };
    // Applies with a radius as well as without one, so a radius above 999 reaches no further.
    std::erase_if(candidates_,
                  [&](const IEnemyTarget* target) { return distance(target) >= kNoMineFurther; });
    // Stable, so that equal distances keep the shuffled order.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [&](const IEnemyTarget* a, const IEnemyTarget* b) { return distance(a) < distance(b); });
    if (candidates_.empty()) return nullptr;
    // The list is sorted by now, so the first accepted target is the nearest accepted one. With
    // targets at 8, 12 and 20 units and only the last reachable, the one at 20 is returned; with
    // none reachable, the one at 8.
    if (reachable)
        for (IEnemyTarget* candidate : candidates_)
            if (reachable(*candidate)) return candidate;
    return candidates_.front();
}

// While the hero carries resources, raiders go for the storage once the wall has a gap.
bool EnemiesTarget::RaidsStorage() const {
    // The storage skips the checks of the normal search, so its node is tested here.
    if (!MainBuildTarget || !MainBuildTarget->TargetTransform()) return false;
    if (!MainBuildTarget->TargetTransform()->ActiveInHierarchy()) return false;
    const PlayerInventory* backpack = InventoryOf(playerStorage);
    return backpack && !backpack->IsEmpty() && DestructedFences() > 0;
}

int EnemiesTarget::DestructedFences() const {
    // No registry or no gates reads as an unbroken wall, which keeps raiders off the storage.
    const IMainGates* gates = dependencyContainer ? dependencyContainer->Gates : nullptr;
    return gates ? gates->GetDestructedCount() : 0;
}

Node* NotLocationResources::GetNotLocationResource(ResourceType type) const {
    for (const auto& [node, resource] : map_.Entries())
        if (resource == type && node && node->ActiveInHierarchy()) return node;
    return nullptr;
}

// Copies the pointers in registration order, so the caller may change the returned list freely.
std::vector<IMine*> FireplaceBuilds::GetFireplaces() const {
    std::vector<IMine*> out;
    for (const auto& e : map_.Entries())
        out.push_back(e.second);
    return out;
}

void Storages::AddStorage(StorageType type, IMine* storage) {
    // A second storage of the same type is dropped and the first one stays in use; the warning is
    // the only sign of it.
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
    // Without the hook a quest's type cannot be read, so no quest matches.
    if (!typeOf) return nullptr;
    for (Quest* q : quests)
        if (typeOf(q) == type) return q;
    return nullptr;
}

}  // namespace eh
