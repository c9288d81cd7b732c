// Materials written in content.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "support/test_world.h"

using namespace engine;

TEST(MaterialContent, ReadsShaderPropertiesAndState) {
    TestWorld world;
    world.WriteFile("tests/red.yaml", R"(
type: Material
shader: lit
color: "#ff0000"
colors: {_EmissionColor: "#202020"}
floats: {_Glossiness: 0.25}
keywords: [_EMISSION]
queue: 3000
blend: [5, 10]
cull: Off
)");
    auto* material = world->GetContent().Load<Material>("tests/red.yaml");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material->RenderQueue(), 3000);
    EXPECT_EQ(material->BlendSource(), 5);
    EXPECT_EQ(material->Cull(), CullMode::Off);
    EXPECT_EQ(material->AssetPath(), "tests/red.yaml");
}

TEST(MaterialContent, BadMaterialsAreErrors) {
    TestWorld world;
    world.WriteFile("tests/bad.yaml", "type: Material\nshader: nonsense\nshine: 3\n");
    world->GetContent().Load<Material>("tests/bad.yaml");
    const auto errors = world->GetContent().TakeErrors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const ContentError& e) {
        return e.message.find("shine") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const ContentError& e) {
        return e.message.find("nonsense") != std::string::npos;
    }));
}
