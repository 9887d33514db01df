/*
 * Checks that looking up a component by a base class or a side interface returns the correctly
 * adjusted pointer, or null where the type does not fit. Each component sits on its own child
 * node, and results are compared with what a compile-time cast gives. The whole set of lookups
 * runs twice on the same objects, so an answer that changes on repetition is caught.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Scene.h"

namespace eh {
namespace {

// Interfaces that sit beside Component in the class graph, so that finding one moves the pointer.
class Damageable {
public:
    virtual ~Damageable() = default;
    int health = 3;
};
class Shiny {
public:
    virtual ~Shiny() = default;
    float gleam = 0.5f;
};
class Rock : public Component, public Damageable {};
// Shiny stands before Damageable here, so in common layouts Damageable lies at another offset than
// in Rock, and an offset learned from one class is wrong for the other.
class Crystal : public Component, public Shiny, public Damageable {};
class Lamp : public Component, public Shiny {};
class BigRock : public Rock {};

// The compiler knows both types here, so the cast applies the right offset without any run-time
// search. T is named by the caller and C is deduced.
template <class T, class C>
T* Expected(C* component) {
    return static_cast<T*>(component);
}

TEST(ComponentLookupTest, FindsBasesAndInterfacesAtTheirOwnAddressEveryTime) {
    Scene scene;
    Node* root = scene.CreateNode("root");
    Rock* rock = root->CreateChild("rock")->AddComponent<Rock>();
    Crystal* crystal = root->CreateChild("crystal")->AddComponent<Crystal>();
    Lamp* lamp = root->CreateChild("lamp")->AddComponent<Lamp>();
    BigRock* big = root->CreateChild("big")->AddComponent<BigRock>();
    // Twice: the first look and the remembered one must agree.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(rock->GetNode().GetComponent<Damageable>(), Expected<Damageable>(rock));
        EXPECT_EQ(crystal->GetNode().GetComponent<Damageable>(), Expected<Damageable>(crystal));
        EXPECT_EQ(crystal->GetNode().GetComponent<Shiny>(), Expected<Shiny>(crystal));
        EXPECT_EQ(lamp->GetNode().GetComponent<Damageable>(), nullptr);
        EXPECT_EQ(big->GetNode().GetComponent<Rock>(), Expected<Rock>(big));
        EXPECT_EQ(big->GetNode().GetComponent<Damageable>(), Expected<Damageable>(big));
        // Matching goes towards bases: a BigRock is found as a Rock, but a plain Rock is not a
        // BigRock.
        EXPECT_EQ(rock->GetNode().GetComponent<BigRock>(), nullptr);
        EXPECT_EQ(crystal->GetNode().GetComponent<Damageable>()->health, 3);
        EXPECT_EQ(lamp->GetNode().GetComponent<const Shiny>()->gleam, 0.5f);

        const std::vector<Damageable*> damageable = root->GetComponentsInChildren<Damageable>();
        // In the order the children were created, with the lamp left out.
        const std::vector<Damageable*> expected = {Expected<Damageable>(rock), Expected<Damageable>(crystal),
                                                   Expected<Damageable>(big)};
        EXPECT_EQ(damageable, expected);
        const std::vector<Shiny*> shiny = root->GetComponentsInChildren<Shiny>();
        const std::vector<Shiny*> expectedShiny = {Expected<Shiny>(crystal), Expected<Shiny>(lamp)};
        EXPECT_EQ(shiny, expectedShiny);
        // The search begins at the node itself, not at its parent.
        EXPECT_EQ(big->GetNode().GetComponentInParent<Rock>(), Expected<Rock>(big));
    }
}

}  // namespace
}  // namespace eh
