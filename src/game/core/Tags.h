#pragma once

#include <string>

namespace eh {

// Labels of scene objects that triggers compare. Settable so that a tool or test can rename them;
// they start at their usual values.
class Tags {
public:
#define EH_TAG(Name)                           \
    static const std::string& Name() {         \
        return Storage().Name;                 \
    }                                          \
    static void Set##Name(std::string value) { \
        Storage().Name = std::move(value);     \
    }
    EH_TAG(Player)
    EH_TAG(PickUp)
    EH_TAG(Enemy)
    EH_TAG(Tree)
    EH_TAG(Build)
    EH_TAG(Mine)
    EH_TAG(DropPoint)
    EH_TAG(Survivor)
    EH_TAG(Road)
    EH_TAG(Wall)
    EH_TAG(TutorialParticle)
#undef EH_TAG

private:
    struct Values {
        std::string Player = "Player";
        std::string PickUp = "PickUp";
        std::string Enemy = "Enemy";
        std::string Tree = "Tree";
        std::string Build = "Build";
        std::string Mine = "Mine";
        std::string DropPoint = "DropPoint";
        std::string Survivor = "Survivor";
        std::string Road = "Road";
        std::string Wall = "Wall";
        std::string TutorialParticle = "TutorialParticle";
    };
    static Values& Storage() {
        static Values values;
        return values;
    }
};

}  // namespace eh
