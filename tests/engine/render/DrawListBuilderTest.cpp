/*
 * Checks how a scene's primitives and sprites become a draw list. Build walks one scene and sorts
 * each visible primitive into the batch of its mesh, and within it by whether it is needed for the
 * view, the shadow or both. The fixture keeps a single DrawList, so repeated builds also show that
 * old contents are replaced while their memory is reused.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BillboardSet.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Primitive.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

class DrawListBuilderTest : public ::testing::Test {
protected:
    Primitive* Add(PrimitiveShape shape, Node* parent = nullptr, std::uint32_t seed = 0) {
        Node* node = scene.CreateNode("P", parent);
        auto* p = node->AddComponent<Primitive>(shape);
        p->seed = seed;
        return p;
    }
    const MeshBatch& Batch(PrimitiveShape shape, std::uint32_t seed = 0) const {
        // The seed matters for shapes with several meshes, such as rocks, so a lookup must use the
        // same seed as the primitive it seeks.
        return list.batches[static_cast<std::size_t>(MeshKindOf(shape, seed))];
    }
    void Build() { DrawListBuilder::Build(scene, list); }

    Scene scene;
    DrawList list;
};

TEST_F(DrawListBuilderTest, GroupsInstancesByMeshWithCastersFirst) {
    // Without culling, shadowAndView takes the casters and viewOnly the rest, so the three boxes
    // split into two and one.
    Add(PrimitiveShape::Box);
    Add(PrimitiveShape::Box)->castShadow = false;
    Add(PrimitiveShape::Box);
    Add(PrimitiveShape::Sphere);
    Add(PrimitiveShape::Rock, nullptr, 3);
    Add(PrimitiveShape::Rock, nullptr, 3 + kRockVariantCount);
    Add(PrimitiveShape::Rock, nullptr, 4);
    Build();

    EXPECT_EQ(Batch(PrimitiveShape::Box).shadowAndView.size(), 2u);
    EXPECT_EQ(Batch(PrimitiveShape::Box).viewOnly.size(), 1u);
    EXPECT_EQ(Batch(PrimitiveShape::Sphere).Count(), 1u);
    EXPECT_EQ(Batch(PrimitiveShape::Rock, 3).Count(), 2u) << "seeds a variant count apart share a mesh";
    EXPECT_EQ(Batch(PrimitiveShape::Rock, 4).Count(), 1u);
    EXPECT_EQ(list.InstanceCount(), 7u);
}

// Each rule for leaving a primitive out gets its own object, and the cone proves that the build
// still works. A single broken rule would raise the count above 1.
TEST_F(DrawListBuilderTest, SkipsWhatShouldNotBeSeen) {
    Node* inactiveParent = scene.CreateNode("Off");
    Add(PrimitiveShape::Box, inactiveParent);
    inactiveParent->SetActive(false);
    Add(PrimitiveShape::Box)->visible = false;
    Add(PrimitiveShape::Box)->SetEnabled(false);
    Add(PrimitiveShape::Box)->dissolve = 1.0f;
    Add(PrimitiveShape::Box)->color.a = 0.0f;
    // No tick runs between this call and Build, so a node marked for destruction must already be
    // left out.
    scene.Destroy(Add(PrimitiveShape::Box)->node());
    Add(PrimitiveShape::Cone);
    Build();

    EXPECT_EQ(list.InstanceCount(), 1u);
    EXPECT_EQ(Batch(PrimitiveShape::Cone).Count(), 1u);

    inactiveParent->SetActive(true);
    Build();
    EXPECT_EQ(list.InstanceCount(), 2u) << "reactivation brings the child back";
}

TEST_F(DrawListBuilderTest, InstanceCarriesTransformSizeAndMaterial) {
    Primitive* p = Add(PrimitiveShape::Cylinder);
    p->GetNode().SetPosition({1, 2, 3});
    p->size = {2, 4, 6};
    p->color = {0.2f, 0.4f, 0.6f, 0.5f};
    p->emissive = {0.1f, 0.0f, 0.0f};
    p->SetFloat("emission", 0.5f);
    p->SetFloat("dissolve", 0.5f);
    Build();

    const MeshInstance& i = Batch(PrimitiveShape::Cylinder).shadowAndView.at(0);
    // The fourth column of the model matrix holds the position, and the lengths of the first three
    // hold the size along each axis.
    EXPECT_EQ(glm::vec3(i.model[3]), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(i.model[0])), 2.0f);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(i.model[1])), 4.0f);
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(i.model[2])), 6.0f);
    // Glow adds the emissive colour to the base colour times emission: 0.1 + 0.2 * 0.5 = 0.2 in
    // red.
    EXPECT_NEAR(i.glow.r, 0.1f + 0.2f * 0.5f, 1e-6f);
    // Alpha holds the missing share: half the opacity times half the undissolved part leaves 0.25,
    // so 1 - 0.25 = 0.75.
    EXPECT_NEAR(i.glow.a, 0.75f, 1e-6f) << "half dissolved and half transparent";
}

TEST_F(DrawListBuilderTest, OnlyThisScenesPrimitivesAndSprites) {
    Scene other;
    other.CreateNode("Elsewhere")->AddComponent<Primitive>();
    Add(PrimitiveShape::Box);
    auto* sparks = scene.CreateNode("Sparks")->AddComponent<BillboardSet>();
    sparks->additive = true;
    sparks->sprites.push_back(Sprite{});
    sparks->sprites.push_back(Sprite{.color = glm::vec4(1, 1, 1, 0)});  // invisible
    auto* smoke = scene.CreateNode("Smoke")->AddComponent<BillboardSet>();
    // Default sprites are visible and a set is not additive unless told so, so these three land in
    // alphaSprites.
    smoke->sprites.resize(3);
    Build();

    EXPECT_EQ(list.InstanceCount(), 1u);
    EXPECT_EQ(list.additiveSprites.size(), 1u);
    EXPECT_EQ(list.alphaSprites.size(), 3u);
}

TEST_F(DrawListBuilderTest, CullingSortsByViewAndShadow) {
    // The camera at the origin looks along +z; the sun's volume covers z from -20 to 40.
    FrameCulling culling;
    // glm's projections look along -z, so the z scale of -1 turns them to the +z that the engine's
    // cameras face.
    culling.view = Frustum::FromViewProjection(glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
                                               glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)));
    culling.shadow = Frustum::FromViewProjection(glm::ortho(-30.0f, 30.0f, -30.0f, 30.0f, -20.0f, 40.0f) *
                                                 glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)));
    auto place = [&](glm::vec3 position, bool castShadow) {
        Primitive* p = Add(PrimitiveShape::Box);
        p->GetNode().SetPosition(position);
        p->castShadow = castShadow;
    };
    place({0, 0, 10}, true);      // seen, casting
    place({0, 0, 10}, false);     // seen, not casting
    place({0, 0, -10}, true);     // behind the camera, shadow may reach the view
    place({0, 0, -10}, false);    // behind, no shadow: nothing to draw
    place({0, 0, 60}, true);      // seen, beyond the shadow volume
    place({0, 0, -0.3f}, false);  // just behind the camera but overlapping the near plane
    DrawListBuilder::Build(scene, list, &culling);

    const MeshBatch& boxes = Batch(PrimitiveShape::Box);
    // Only the first box is in both volumes. The caster at z -10 is shadowOnly, and viewOnly holds
    // the non-caster at z 10, the box at 60 and the one at -0.3.
    EXPECT_EQ(boxes.shadowAndView.size(), 1u);
    EXPECT_EQ(boxes.shadowOnly.size(), 1u);
    EXPECT_EQ(boxes.viewOnly.size(), 3u);
    EXPECT_EQ(list.culled, 1u);

    // With shadows off, the box kept only for its shadow drops out and the first box still counts
    // for the view, giving 1 + 3 = 4. The reference boxes points into list, so it reads the new
    // build.
    culling.shadows = false;
    DrawListBuilder::Build(scene, list, &culling);
    EXPECT_EQ(boxes.ShadowCount(), 0u);
    EXPECT_EQ(boxes.ViewCount(), 4u);
}

TEST_F(DrawListBuilderTest, WarmRebuildKeepsItsBuffers) {
    for (int i = 0; i < 100; ++i)
        Add(PrimitiveShape::Box);
    Build();
    const MeshInstance* before = Batch(PrimitiveShape::Box).shadowAndView.data();
    Build();
    EXPECT_EQ(Batch(PrimitiveShape::Box).shadowAndView.data(), before);
    // A count of 100 and not 200 shows that the rebuild starts afresh instead of appending.
    EXPECT_EQ(Batch(PrimitiveShape::Box).shadowAndView.size(), 100u);
}

}  // namespace
}  // namespace eh
