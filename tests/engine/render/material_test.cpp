/*
 * Checks materials, shaders and textures by setting or loading them and reading the results back.
 * Materials are built on shipped shaders, whose defaults hold until a setter overrides them.
 * Shader and texture files are tried on two paths: loading directly throws an error that names the
 * file, while loading through a world's content returns null and leaves an error to be collected.
 * Broken input is written to disk by the tests themselves, in the temporary folder or the world's
 * content folder, before the load that reads it.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "render_fixture.h"
#include "support/test_world.h"

namespace engine {
namespace {

TEST(Material, PropertiesAliasesAndDefaults) {
    Material m(LoadShader("lit"));
    EXPECT_EQ(m.MainColor(), kWhite);  // the shader's default
    m.SetMainColor({1, 0, 0, 1});
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0, 0, 1}));
    auto texture = std::make_shared<Texture2D>(2, 2);
    m.SetTexture("_MainTex", texture);
    EXPECT_EQ(m.MainTexture(), texture.get());
    m.SetTextureScale("_MainTex", {2, 3});
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // Scale and offset share one vector under the texture's name plus _ST: scale in x and y,
    // offset in z and w. Writing that vector changes the texture slot too, as the next check
    // shows.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, 0.5f, 0.25f));
    m.SetVector("_MainTex_ST", {1, 1, 0, 0.75f});
    EXPECT_EQ(m.Textures().at("_MainTex").scaleOffset, Vector4(1, 1, 0, 0.75f));
    // A texture that was never set still reads as scale 1 and offset 0, which leaves texture
    // coordinates unchanged.
    EXPECT_EQ(m.GetVector("_BumpMap_ST"), Vector4(1, 1, 0, 0));
    m.SetInt("_Mode", 3);
    // Whole numbers and floats share one store, so a value set as an int reads back as a float.
    EXPECT_EQ(m.GetFloat("_Mode"), 3.0f);
    m.SetFloat("_Glossiness", 0.5f);
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.5f);

    // Unknown and empty names are harmless.
    m.SetFloat("", 1.0f);
    m.SetColor("", kBlack);
    m.SetTexture("", texture);
    EXPECT_EQ(m.GetFloat("_Nothing"), 0.0f);
    EXPECT_EQ(m.GetTexture("_Nothing"), nullptr);

    m.EnableKeyword("_EMISSION");
    // Taken before the original changes: the copy must keep its own colour and keywords, while the
    // texture itself is shared and not duplicated.
    Material copy = m.Copy();
    m.SetMainColor(kBlack);
    m.DisableKeyword("_EMISSION");
    EXPECT_EQ(copy.MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.MainTexture(), texture.get());

    // A world asset is named, not held: once it goes the slot reads empty.
    testing_support::TestWorld world;
    Texture2D& asset = world->CreateAsset<Texture2D>(1, 1);
    // A Ref to an asset of the world, unlike the shared pointer above, does not keep the texture
    // alive.
    copy.SetMainTexture(Ref<Texture>(asset));
    EXPECT_EQ(copy.MainTexture(), &asset);
    world->DestroyImmediate(&asset);
    EXPECT_EQ(copy.MainTexture(), nullptr);
}

// Runs each shader through three stages: its own state, then every setting overridden, then the
// queue handed back to the shader.
TEST(Material, DrawingStateComesFromTheShaderUnlessSet) {
    const struct {
        const char* shader;
        int queue;
        int source, destination;
        bool zwrite;
    } cases[] = {
        {"lit", kQueueOpaque, kBlendOne, kBlendZero, true},
        {"transparent", kQueueTransparent, kBlendSourceAlpha, kBlendOneMinusSourceAlpha, false},
        {"particle_additive", kQueueTransparent, kBlendSourceAlpha, kBlendOne, false},
        {"text", kQueueTransparent, kBlendSourceAlpha, kBlendOneMinusSourceAlpha, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        Material m(LoadShader(c.shader));
        EXPECT_EQ(m.RenderQueue(), c.queue);
        EXPECT_EQ(m.BlendSource(), c.source);
        EXPECT_EQ(m.BlendDestination(), c.destination);
        EXPECT_EQ(m.ZWrite(), c.zwrite);
        m.SetRenderQueue(kQueueAlphaTest);
        m.SetBlend(kBlendOne, kBlendOne);
        // Set to the opposite of the shader's own value, so the override shows for shaders that
        // write depth and for those that do not.
        m.SetZWrite(!c.zwrite);
        m.SetCull(CullMode::Off);
        EXPECT_EQ(m.RenderQueue(), kQueueAlphaTest);
        EXPECT_EQ(m.BlendDestination(), kBlendOne);
        EXPECT_EQ(m.ZWrite(), !c.zwrite);
        EXPECT_EQ(m.Cull(), CullMode::Off);
        // A queue of -1 drops the override, and the shader's own queue counts again.
        m.SetRenderQueue(-1);
        EXPECT_EQ(m.RenderQueue(), c.queue);
    }
}

// Each case writes one faulty file, or none, and expects an exception that holds both the path
// asked for and the reason. For faults inside an include, the path is still that of the outer
// file.
TEST(Shader, MissingOrCorruptFilesAreErrorsNamingThem) {
    const std::string folder = testing::TempDir();
    const struct {
        const char* file;
        // A std::string and not a bare pointer, because the binary case contains zero bytes: its
        // length of 6 is given outright, as the text would otherwise end at the first zero.
        std::string text;  // empty: no file at all
        const char* message;
    } cases[] = {
        {"absent.glsl", "", "cannot open"},
        {"binary.glsl", std::string("\x89PNG\0\0", 6), "not text"},
        {"one_stage.glsl", "#ifdef VERTEX\nvoid main() {}\n#endif\n", "FRAGMENT"},
        {"bad_pragma.glsl", "#pragma queue soon\n#ifdef VERTEX\n#endif\n#ifdef FRAGMENT\n#endif\n", "soon"},
        {"bad_include.glsl", "#include \"../lit.glsl\"\n", "include"},
        {"loop.glsl", "#include \"loop_back.glsli\"\n", "loop.glsl includes itself"},
        {"deep_missing.glsl", "#include \"leads_nowhere.glsli\"\n", "absent.glsli"},
    };
    // Closes the ring: loop.glsl includes loop_back.glsli, which includes loop.glsl again. These
    // two helpers have to exist before the cases that include them are loaded.
    std::ofstream(folder + "loop_back.glsli") << "#include \"loop.glsl\"\n";
    std::ofstream(folder + "leads_nowhere.glsli") << "#include \"absent.glsli\"\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder + c.file;
        // Clears what an earlier run may have left, since the case with empty text only works if
        // there is really no file.
        std::remove(path.c_str());
        if (!c.text.empty()) std::ofstream(path, std::ios::binary) << c.text;
        try {
            Shader::Load(path);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Shader, IncludesNestAndPullEachFileInOnce) {
    const std::string folder = testing::TempDir() + "nested_includes/";
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder + name) << text; };
    // The common file is reached twice, first through stage.glsli and then directly, which is what
    // the check for a single copy relies on.
    write("top.glsl",
          "#pragma queue 3000\n#include \"stage.glsli\"\n#include \"common.glsli\"\n"
          "#ifdef FRAGMENT\nvoid main() {}\n#endif\n");
    write("stage.glsli", "#include \"common.glsli\"\n#ifdef VERTEX\nvoid main() { shared(); }\n#endif\n");
    write("common.glsli", "#pragma property _Tint 1 0 0 1\nvoid shared() {}\n");
    const auto shader = Shader::Load(folder + "top.glsl");
    const std::string& source = shader->Source();
    EXPECT_EQ(shader->Queue(), 3000);
    EXPECT_EQ(shader->Defaults().at("_Tint"), (std::vector<float>{1, 0, 0, 1})) << "pragmas come through";
    const size_t shared = source.find("void shared()");
    ASSERT_NE(shared, std::string::npos);
    EXPECT_EQ(source.find("void shared()", shared + 1), std::string::npos) << "pulled in once";
    // The function must come before the vertex stage that calls it. Following the includes depth
    // first gives that order: top, stage, common, then the rest of stage.
    EXPECT_LT(shared, source.find("#ifdef VERTEX")) << "in include order";
    EXPECT_EQ(source.find("#include"), std::string::npos);
}

TEST(Shader, ContentShadersLoadByPathAndBadOnesNameTheirFile) {
    testing_support::TestWorld world;
    world.WriteFile("shaders/half.glsl", "#ifdef VERTEX\nvoid main() {}\n#endif\n");
    Content& content = world->GetContent();
    ShaderFile* lit = content.Load<ShaderFile>("common/shaders/lit.glsl");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->GetShader()->Queue(), kQueueOpaque);
    // With only a vertex stage the file is refused. Content does not throw here: it returns null
    // and keeps the error for TakeErrors.
    EXPECT_EQ(content.Load<ShaderFile>("shaders/half.glsl"), nullptr);
    const auto errors = content.TakeErrors();
    // Exactly one error also shows that loading the good shader reported nothing.
    ASSERT_EQ(errors.size(), 1u);
    // The place names the file, and the message does not name it again.
    EXPECT_EQ(errors[0].where, "shaders/half.glsl");
    EXPECT_EQ(errors[0].message.find("half.glsl"), std::string::npos) << errors[0].message;
}

TEST(Shader, EveryShippedShaderLoads) {
    for (const char* name : {"lit", "unlit", "transparent", "rim", "particle", "particle_additive", "sprite",
                             "line", "sky", "shadow", "text"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(LoadShader(name));
    }
}

TEST(Texture, PixelsRowsAndBadFiles) {
    Texture2D rgb(2, 3, TextureFormat::RGB8);
    // 2 by 3 pixels of 3 bytes make 18, so rows are packed without padding; rounding each 6-byte
    // row up to 8 would give 24.
    EXPECT_EQ(rgb.Bytes().size(), 18u);
    rgb.SetPixel(1, 2, {1, 0, 0, 0.5f});
    EXPECT_EQ(rgb.GetPixel(1, 2), (Color{1, 0, 0, 1}));  // no alpha to keep
    // Pixel (1, 2) comes after two full rows of 2 and one more pixel, so it is number 5 and its
    // red byte stands at 15.
    EXPECT_EQ(rgb.Bytes()[(2 * 2 + 1) * 3], 255);        // row 2 counted from the bottom
    EXPECT_EQ(rgb.GetPixel(5, 5), kClear);
    rgb.SetPixel(-1, 0, kBlack);  // outside: nothing happens
    LogWatch log;
    // Five bytes cannot fill the 18 this picture needs, so the call returns false and logs one
    // error. The watch has to be in place before it.
    EXPECT_FALSE(rgb.SetBytes(std::vector<uint8_t>(5)));
    EXPECT_EQ(log.errors.size(), 1u);

    const std::string path = testing::TempDir() + "corrupt.png";
    // Starts with a proper PNG signature, so the file gets past a check of its first bytes and has
    // to fail in the decoding.
    std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\nthis is not a picture";
    for (const std::string& bad : {path, testing::TempDir() + "absent.png"}) {
        try {
            Texture2D::Load(bad);
            ADD_FAILURE() << bad << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(Texture, ContentPicturesLoadByPathAndBadOnesNameTheirFile) {
    testing_support::TestWorld world;
    world.WriteFile("pictures/broken.png", "\x89PNG\r\n\x1a\nnot really");
    // Two RGBA pixels of 4 bytes each: opaque red, then blue with alpha 128, which reads back as
    // 128 / 255, about 0.502.
    PixelImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    ASSERT_TRUE(WritePng(world.ContentRoot() + "/pictures/dot.png", image));
    Content& content = world->GetContent();
    Texture2D* dot = content.Load<Texture2D>("pictures/dot.png");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Width(), 2);
    EXPECT_EQ(dot->GetPixel(1, 0), (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_EQ(dot->Name(), "dot");
    EXPECT_EQ(content.Load<Texture2D>("pictures/dot.png"), dot);  // loaded once, shared

    EXPECT_EQ(content.Load<Texture2D>("pictures/broken.png"), nullptr);
    const auto errors = content.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].where.find("pictures/broken.png"), std::string::npos) << errors[0].where;
    // The place already gives the path, so the message must not repeat it, unlike the exceptions
    // from a direct load.
    EXPECT_EQ(errors[0].message.find("broken.png"), std::string::npos) << errors[0].message;
}

}  // namespace
}  // namespace engine
