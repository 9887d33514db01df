/*
 * Measures how much a long run holds in memory and in the scene, and logs it at daybreak. Update
 * reads the time of day from the player record each frame and compares it with the phase kept from
 * the frame before; a step from Night to Day calls Sample, which counts afresh and keeps nothing
 * between calls.
 */
#include "game/boot/SoakSampler.h"

#include <cstdio>

#include <unistd.h>

#include "engine/device/Log.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/enemies/EnemiesController.h"
#include "game/resources/ResourcePoolController.h"
#include "game/save/PlayerStorage.h"

namespace eh {

namespace {

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children())
        count += CountNodes(*child);
    return count;
}

}  // namespace

// The second number in statm is the resident size in pages, so it is scaled by the page size:
// 20000 pages of 4096 bytes give 80000 KB. A file that can't be opened or parsed gives 0, not an
// error.
std::size_t SoakSampler::ResidentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
    std::fclose(statm);
    return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

std::string SoakSampler::Sample() const {
    Scene& scene = GetScene();
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    const EnemiesController* monsters =
        dependencyContainerSO ? dependencyContainerSO->EnemiesController : nullptr;
    std::size_t movers = 0;
    for (const ResourcePoolController* pool :
         scene.Root().GetComponentsInChildren<ResourcePoolController>(true))
        movers += pool->resourceMovers.size();
    char line[160];
    // snprintf cuts a line that would outgrow the buffer. Without a record or a controller, the
    // day and the monster pool read 0.
    std::snprintf(line, sizeof line,
                  "soak: day %d: rss %zu KB, nodes %zu, monster pool %zu, resource movers %zu",
                  record ? record->currencyDay : 0, ResidentKilobytes(), CountNodes(scene.Root()),
                  monsters ? monsters->enemiesPool.EnemiesPoolList.size() : std::size_t{0}, movers);
    return line;
}

void SoakSampler::Update() {
    const PlayerData* record = playerStorageSO ? playerStorageSO->concretePlayerData.get() : nullptr;
    // Until a record exists phase_ keeps its value, which starts as Day, so a run that begins by
    // day logs nothing before its first night has passed.
    if (!record) return;
    const TimeOfDay now = record->CurrencyTimeOfDay;
    if (phase_ == TimeOfDay::Night && now == TimeOfDay::Day) Log::Info(Sample());
    phase_ = now;
}

}  // namespace eh
