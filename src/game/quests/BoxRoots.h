#pragma once

#include <vector>

#include "engine/runtime/Event.h"
#include "game/resources/Mine.h"

namespace eh {

// The roots around a roots box: a mine whose pieces drop away hit by hit and that stays destroyed.
class BoxRoots : public Mine {
public:
    std::vector<Node*> treeElements;
    // Raised when the last hit mines the roots away.
    Event<> MinedAwayAction;

    // Destroyed for good, as a restart finds it when the record says so.
    void DestroyAtOnce();
    int HiddenPieces() const;

protected:
    void OnMine() override;
    void OnDestructed() override;

private:
    void HidePieces(int count);
};

}  // namespace eh
