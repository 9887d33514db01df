/*
 * Sets up the camp with the game's own data, so that tests work on the buildings as they are
 * authored. The catalogues go into the shared assets first, then the body factory and the scene
 * builder take those assets, and the buildings are made under one root node where Find looks for
 * them.
 */
#pragma once

#include <string>

#include "engine/storage/DataNode.h"
#include "game/boot/BodyFactory.h"
#include "game/buildings/Build.h"
#include "game/buildings/CampFixture.h"
#include "game/config/GameData.h"
#include "game/core/SceneBuilder.h"

namespace eh::test {

// The camp's authored buildings (data/worlds/Basic/builds.json) with the authored catalogues, their
// bodies made by the game's body factory. `LoadAt` gives a building a saved level and loads it.
class AuthoredBuildsTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        LoadGameData(EH_DATA_DIR, data);
        assets.gameStorage = &data.gameStorage;
        assets.buildsStorage = &data.buildsStorage;
        assets.resourcesStorage = &data.resourcesStorage;
        assets.gameData = &data;
        bodies = std::make_unique<BodyFactory>(EH_DATA_DIR, assets);
        registry.SetBodyFactory(bodies.get());
        RegisterAllKinds();
        SceneBuilder builder(scene, EH_DATA_DIR);
        builder.assets = assets;
        root = scene.CreateNode("Location");
        for (const DataNode& object : builder.LoadData("worlds/Basic/builds.json")["objects"].Items())
            builder.BuildObject(object, root);
        // Done after the loop, so that an object can refer to one built later.
        builder.ResolveReferences();
    }

    template <class B = Build>
    B* Find(BuildType type) {
        for (Build* build : root->GetComponentsInChildren<Build>(true))
            if (build->BuildType == type) return dynamic_cast<B*>(build);
        return nullptr;
    }

    template <class B = Build>
    B* LoadAt(BuildType type, int level) {
        // The level goes into the record first, because LoadBuild reads it from there.
        World().WorldBuilds.UpdateBuildLevel(type, level);
        B* build = Find<B>(type);
        if (build) build->LoadBuild();
        return build;
    }

    GameData data;
    std::unique_ptr<BodyFactory> bodies;
    Node* root = nullptr;
};

}  // namespace eh::test
