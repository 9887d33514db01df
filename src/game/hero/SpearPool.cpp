#include "game/hero/SpearPool.h"

#include "game/hero/Attacker.h"
#include "game/hero/Spear.h"

namespace eh {

void SpearPool::Init(Attacker* attacker) {
    currencyAttacker = attacker;
    CreatePool();
}

void SpearPool::CreatePool() {
    spears.reserve(spears.size() + kPoolSize);
    for (int i = 0; i < kPoolSize; ++i)
        if (!CreateNewSpear()) return;  // no template: said once in the log
}

Spear* SpearPool::CreateNewSpear() {
    if (!currencyAttacker) return nullptr;
    Spear* spear = currencyAttacker->InstantiateSpear(spearTemplate);
    if (!spear) return nullptr;
    spear->Reserve();
    spears.push_back(spear);
    return spear;
}

Spear* SpearPool::GetFreeSpear() {
    for (Spear* spear : spears) {
        // A spear left in a monster that was put away mid-vanish comes back here.
        if (spear->Stranded()) spear->Reserve();
        if (!spear->IsBusy) return spear;
    }
    return CreateNewSpear();
}

}  // namespace eh
