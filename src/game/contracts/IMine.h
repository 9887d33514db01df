#pragma once

#include "game/core/Enums.h"

namespace eh {

class Node;
class Zone;
class Build;
class NeedBuild;

// Anything that can be mined or worked at. Places of work that are not really mined return 0 from
// StartMine and do nothing in Destruct.
class IMine {
public:
    virtual ~IMine() = default;

    bool Destructed = false;
    float MultiplayResource = 1.0f;
    eh::ResourceType ResourceType = eh::ResourceType::None;
    Node* ResourceTransform = nullptr;
    Zone* ZoneParent = nullptr;
    Build* MineBuild = nullptr;
    class NeedBuild* NeedBuild = nullptr;
    int DestructReward = 0;

    // One hit; returns the damage dealt. `package` is the miner's backpack point.
    virtual int StartMine(int countDamage, Node* package, bool player) = 0;
    virtual void Destruct() = 0;
    virtual void Restore() = 0;
    virtual void EnableCircleTarget(bool /*on*/) {}
    virtual void PlaySoundMining() {}

    bool IsLocked() const;
};

}  // namespace eh
