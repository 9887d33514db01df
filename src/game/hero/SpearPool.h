#pragma once

#include <string>
#include <vector>

namespace eh {

class Attacker;
class Spear;

// An attacker's spears: made 20 at a time at its first frame, then one by one whenever all are away;
// the pool never shrinks.
class SpearPool {
public:
    std::string spearTemplate;  // the scene template a spear is made from
    std::vector<Spear*> spears;
    Attacker* currencyAttacker = nullptr;

    static constexpr int kPoolSize = 20;

    void Init(Attacker* attacker);
    // The first spear that is not busy, or a new one.
    Spear* GetFreeSpear();
    Spear* CreateNewSpear();
    void CreatePool();
};

}  // namespace eh
