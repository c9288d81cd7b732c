// Materials written in content.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "source_dir.h"
#include "support/test_world.h"

using namespace engine;

// Writes one file that sets each kind of entry and reads them back through the material's getters.
// The float can be compared exactly because 0.25 has an exact binary form.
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
    // The blend list gives the source factor first, then the destination.
    EXPECT_EQ(material->BlendSource(), 5);
    EXPECT_EQ(material->Cull(), CullMode::Off);
    EXPECT_EQ(material->AssetPath(), "tests/red.yaml");
}

TEST(MaterialContent, BadMaterialsAreErrors) {
    TestWorld world;
    world.WriteFile("tests/bad.yaml", "type: Material\nshader: nonsense\nshine: 3\n");
    world->GetContent().Load<Material>("tests/bad.yaml");
    const auto errors = world->GetContent().TakeErrors();
    // Looks for the offending word among all errors, so neither their order nor their number
    // matters, only that the unknown key and the unknown shader are both reported.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const ContentError& e) {
        return e.message.find("shine") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const ContentError& e) {
        return e.message.find("nonsense") != std::string::npos;
    }));
}

TEST(MaterialContent, AShaderIsANameInTheContentFolderInUse) {
    {
        TestWorld world;
        world.WriteFile("tests/evil.yaml", "type: Material\nshader: ../../../../../elsewhere/evil\n");
        world->GetContent().Load<Material>("tests/evil.yaml");
        const auto errors = world->GetContent().TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].where, "tests/evil.yaml:2");
        EXPECT_NE(errors[0].message.find("is not a shader name"), std::string::npos) << errors[0].message;
    }
    // A content folder of its own, whose unlit shader is marked.
    const std::filesystem::path shipped = std::filesystem::path(QEL_SOURCE_DIR) / "content/common/shaders";
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("qel-shaders-{}", ::getpid());
    std::filesystem::create_directories(root / "common/shaders");
    std::filesystem::copy_file(shipped / "textured_vertex.glsli",
                               root / "common/shaders/textured_vertex.glsli",
                               std::filesystem::copy_options::overwrite_existing);
    // The unnamed stream is closed at the end of this statement, so the marked shader is fully on
    // disk before the world below looks for it.
    std::ofstream(root / "common/shaders/unlit.glsl")
        << std::ifstream(shipped / "unlit.glsl").rdbuf() << "// read from the content in use\n";
    {
        // FindShader is given no folder; it has to use that of the world now alive. The inner
        // scope ends this world before its folder is removed.
        TestWorld world({.contentRoot = root.string()});
        EXPECT_NE(FindShader("unlit")->Source().find("read from the content in use"), std::string::npos);
    }
    std::filesystem::remove_all(root);
}
