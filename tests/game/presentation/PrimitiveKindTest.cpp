/*
 * Builds scene objects of kind "Primitive" from JSON through SceneBuilder and compares the
 * resulting component with the settings, the defaults and the expected errors. Each test supplies
 * only the settings object; the fixture wraps it in a complete object and parses it under a
 * made-up file name, which the errors must then repeat.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitive.h"
#include "engine/runtime/Scene.h"
#include "game/core/SceneBuilder.h"

namespace eh {
// Declared in eh and outside the unnamed namespace below; inside it, this would name a separate
// function local to this file.
void RegisterPresentationKinds();

namespace {

class PrimitiveKindTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as the builder must know the kind before any
    // object of it is built.
    static void SetUpTestSuite() { RegisterPresentationKinds(); }

    // The returned component belongs to a node in the scene, so it stays valid for the rest of the
    // test and must not be deleted.
    Primitive* Build(const std::string& settings) {
        const std::string text =
            R"({"kind": "Primitive", "name": "Body", "position": [1, 0, 2], "settings": )" + settings + "}";
        Node* node = builder.BuildObject(DataNode::Parse(text, "templates/body.json"), nullptr);
        return node->GetComponent<Primitive>();
    }
    // Catches DataError alone; an exception of another type goes through and fails the test.
    std::string ErrorOf(const std::string& settings) {
        try {
            Build(settings);
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    // builder refers to scene, so scene has to be declared first.
    Scene scene;
    SceneBuilder builder{scene, EH_DATA_DIR};
};

TEST_F(PrimitiveKindTest, ReadsEverySetting) {
    const Primitive* p = Build(R"({"shape": "cylinder", "size": [1, 2, 3], "color": "#FF8000",
                                   "emissive": "#203040", "castShadow": false, "visible": false,
                                   "dissolve": 0.25, "seed": 5})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(p->size, glm::vec3(1, 2, 3));
    // Colour text is hexadecimal per channel: 80 is 128 of 255, about 0.502, and the 40 in the
    // emissive blue is 64 of 255, about 0.251.
    EXPECT_NEAR(p->color.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(p->emissive.b, 64.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(p->castShadow);
    EXPECT_FALSE(p->visible);
    EXPECT_FLOAT_EQ(p->dissolve, 0.25f);
    EXPECT_EQ(p->seed, 5u);
}

TEST_F(PrimitiveKindTest, DefaultsToAShadowCastingUnitBox) {
    const Primitive* p = Build("{}");
    EXPECT_EQ(p->shape, PrimitiveShape::Box);
    EXPECT_EQ(p->size, glm::vec3(1.0f));
    EXPECT_EQ(p->color, glm::vec4(1.0f));
    EXPECT_TRUE(p->castShadow);
    EXPECT_TRUE(p->visible);
    // A single number stands for all three sides, so 2 becomes (2, 2, 2).
    EXPECT_EQ(Build(R"({"size": 2, "emissive": 0.5})")->size, glm::vec3(2.0f));
    // emissive takes two forms: a number sets the strength in emission, while colour text, as in
    // the test above, sets the emissive colour.
    EXPECT_FLOAT_EQ(Build(R"({"emissive": 0.5})")->emission, 0.5f);
}

TEST_F(PrimitiveKindTest, FaultsNameTheFileAndThePath) {
    struct Case {
        const char* settings;
        const char* expected;
    };
    // The first case pins the whole message, the others only the path or the telling word. Values
    // of the right type are still checked for range, as with the negative side and a dissolve of
    // 2.
    const Case cases[] = {
        {R"({"shape": "pyramid"})", "/settings/shape: unknown primitive shape 'pyramid'"},
        {R"({"colour": "#FFFFFF"})", "colour"},
        {R"({"size": [1, 2]})", "/settings/size"},
        {R"({"size": [1, -2, 1]})", "negative"},
        {R"({"color": "red"})", "/settings/color"},
        {R"({"dissolve": 2})", "/settings/dissolve"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.settings);
        EXPECT_NE(error.find("templates/body.json"), std::string::npos) << c.settings << " -> " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.settings << " -> " << error;
    }
}

}  // namespace
}  // namespace eh
