/*
 * Gives balance tests a GameParameters object whose tables start out as the test fills them, with
 * no data files read. SetUp binds it by address to the progress and properties beside it, so a
 * test can change either later and the parameters work with the new state.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/config/BalanceProgress.h"
#include "game/config/GameParameters.h"
#include "game/config/PlayerProperties.h"

namespace eh::test {

// Game parameters with a hand-made balance, bound to progress the test sets.
class BalanceFixture : public ::testing::Test {
protected:
    GameParameters parameters;
    PlayerProperties properties;
    FixedBalanceProgress progress;

    void SetUp() override { parameters.Bind(&progress, &properties); }

    // A property needs an entry in both lists: its value goes to the parameters, and its time flag
    // to the properties.
    void SetBase(PlayerPropertyType type, float base, AnimationCurve multiplier = {}, bool isTime = false) {
        parameters.baseValueProperties.push_back({type, base, std::move(multiplier)});
        properties.playerProperties.push_back({type, "", isTime});
    }

    // Fill in the returned entry before adding another building, since a growing list may move its
    // elements.
    BuildBalance& AddBuilding(BuildType type) {
        parameters.BuildBalances.buildBalances.push_back({type, {}, {}});
        return parameters.BuildBalances.buildBalances.back();
    }

    static AnimationCurve Points(std::vector<Keyframe> points) { return AnimationCurve::Smooth(points); }
};

}  // namespace eh::test
