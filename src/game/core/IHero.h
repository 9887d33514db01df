#pragma once

namespace eh {

class Node;

// What the camp asks of the hero: where it stands and where carried resources leave from. The hero
// controller answers for itself once it registers; until then the registry answers with no hero.
class IHero {
public:
    virtual ~IHero() = default;
    virtual Node* HeroNode() const = 0;
    // The backpack point resources fly from; the hero's own node when it has none.
    virtual Node* BackpackPoint() const = 0;
    // Where the new tools' effect plays; the hero's own node when it has no such point.
    virtual Node* UpgradeToolsPoint() const { return HeroNode(); }
};

}  // namespace eh
