// The OBJ and MTL exporter: text layout, files read back by an independent reader, free names and refusals.
#include "geometry/export/runtime_obj_exporter.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/world/world.h"
#include "support/test_world.h"

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

struct ScratchFolder {
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    fs::path path = fs::temp_directory_path() /
                    fmt::format("obj_export_{}_{}", ::getpid(),
                                testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is removed first in case an earlier run left one behind, and it is not created
    // here: a test that needs it beforehand makes it, while the others leave that to the exporter.
    ScratchFolder() { fs::remove_all(path); }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string str() const { return path.string(); }
};

// Binary mode keeps the bytes as they are on disk, which the check for carriage returns relies on.
// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

engine::Material& MakeMaterial(const std::string& name) {
    // The asset belongs to the current world, so a TestWorld must exist before this is called.
    auto& material = engine::World::Current().CreateAsset<engine::Material>();
    material.SetName(name);
    return material;
}

// An object showing a mesh; each submesh of `triangles` gets the material of the same index.
engine::MeshFilter& MakeMeshObject(TestWorld& world, const std::string& name, std::vector<Vector3> vertices,
                                   std::vector<std::vector<uint32_t>> triangles,
                                   std::vector<engine::Material*> materials, bool withStreams) {
    auto& object = world.Create(name);
    auto& mesh = world->CreateAsset<engine::Mesh>();
    // The count is taken before the vector is moved from, because the texture coordinates below
    // need it.
    const size_t count = vertices.size();
    mesh.SetVertices(std::move(vertices));
    for (size_t s = 0; s < triangles.size(); ++s) mesh.SetTriangles(triangles[s], static_cast<int>(s));
    if (withStreams) {
        // The same unequal pair goes to each vertex, so a swapped or flipped coordinate would show
        // when the file is read back.
        mesh.SetUv(std::vector<Vector2>(count, Vector2(0.25f, 0.75f)));
        mesh.RecalculateNormals();
    }
    auto& filter = object.AddComponent<engine::MeshFilter>();
    filter.SetMesh(&mesh);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // The list may be shorter than the number of submeshes; the refusal test passes an empty one
    // to get a submesh without a material.
    for (engine::Material* m : materials) renderer.Materials().push_back(m);
    return filter;
}

struct ObjFile {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    bool ok = false;
    std::string error;
};

ObjFile Load(const fs::path& obj) {
    ObjFile file;
    std::string warning;
    // The last path is the folder in which the loader looks up the `mtllib` name, so `./tri0.mtl`
    // is found beside the OBJ. Warnings are dropped; errors are kept for the failure message.
    file.ok = tinyobj::LoadObj(&file.attrib, &file.shapes, &file.materials, &warning, &file.error,
                               obj.string().c_str(), (obj.parent_path().string() + "/").c_str());
    return file;
}

}  // namespace

TEST(RuntimeObjExporter, OneTriangleIsMirroredAndReadsBack) {
    TestWorld world;
    ScratchFolder folder;
    auto& m = MakeMaterial("M");
    // The triangle lies wholly on the positive x side, so negating x changes each vertex and a
    // missed mirror cannot go unnoticed.
    auto& mf = MakeMeshObject(world, "Tri", {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {{0, 1, 2}}, {&m}, true);

    // Without overwriting, the exporter appends the first free number, so `tri` becomes `tri0`.
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "tri"));
    EXPECT_TRUE(world.Logged("Object tri0 successfully exported."));
    const std::string text = Read(folder.path / "tri0.obj");
    // `rfind` with position 0 can match only at the start of the text, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("mtllib ./tri0.mtl\ng Tri\nv -1 0 0\nv -2 0 0\nv -1 1 0\n\n", 0), 0u) << text;
    // Corners 0, 1, 2 become the one-based 1, 2, 3 with the first two swapped. Mirroring x
    // reverses the winding, and the swap turns the face the right way round again.
    EXPECT_NE(text.find("\nusemtl M\nusemap M\nf 2/2/2 1/1/1 3/3/3\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(
        Read(folder.path / "tri0.mtl"),
        "\nnewmtl M\nKa  0.6 0.6 0.6\nKd  0.6 0.6 0.6\nKs  0.9 0.9 0.9\nd  1.0\nNs  0.0\nillum 2\n\n\n\n");

    const ObjFile file = Load(folder.path / "tri0.obj");
    ASSERT_TRUE(file.ok) << file.error;
    ASSERT_EQ(file.shapes.size(), 1u);
    EXPECT_EQ(file.shapes[0].mesh.indices.size(), 3u);
    ASSERT_EQ(file.materials.size(), 1u);
    EXPECT_EQ(file.materials[0].name, "M");
    // The reader stores u and v in one flat array, so element 1 is the v of the first vertex:
    // 0.75, not flipped to 0.25.
    EXPECT_FLOAT_EQ(file.attrib.texcoords[1], 0.75f);
}

TEST(RuntimeObjExporter, MeshesInOneFileKeepTheirOwnIndicesEvenWithoutUvsOrNormals) {
    TestWorld world;
    ScratchFolder folder;
    fs::create_directories(folder.path);
    auto& a = MakeMaterial("A");
    auto& b = MakeMaterial("B");
    // The first mesh has no texture coordinates or normals, and two submeshes sharing one material.
    auto& bare = MakeMeshObject(world, "Bare", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
                                {{0, 1, 2}, {2, 1, 3}}, {&a, &a}, false);
    auto& full = MakeMeshObject(world, "Full", {{5, 0, 0}, {5, 1, 0}, {6, 0, 0}}, {{0, 1, 2}}, {&b}, true);
    full.GetTransform().SetPosition({0, 0, 10});
    const engine::MeshFilter* both[] = {&bare, &full};
    // MeshesToFile uses the name as given, so the files are `pair.obj` and `pair.mtl` with no
    // number added.
    ASSERT_TRUE(RuntimeObjExporter::MeshesToFile(both, folder.str(), "pair"));

    const std::string text = Read(folder.path / "pair.obj");
    // The second mesh starts after the 4 vertices of the first: its corners 0, 1, 2 become 5, 6,
    // 7, and the winding swap writes them as 6, 5, 7.
    EXPECT_NE(text.find("f 6/6/6 5/5/5 7/7/7"), std::string::npos) << text;
    const std::string mtl = Read(folder.path / "pair.mtl");
    // The first and last match coincide, so the material shared by both submeshes is not defined
    // twice.
    EXPECT_EQ(mtl.find("newmtl A"), mtl.rfind("newmtl A"));
    EXPECT_NE(mtl.find("newmtl B"), std::string::npos);

    const ObjFile file = Load(folder.path / "pair.obj");
    ASSERT_TRUE(file.ok) << file.error;
    // 4 + 3 vertices give 7 of each stream, although the first mesh has no normals or texture
    // coordinates. The exporter has to fill those in, because a corner uses one number for all
    // three streams and a gap would shift the second mesh's entries.
    EXPECT_EQ(file.attrib.vertices.size(), 7u * 3);
    EXPECT_EQ(file.attrib.normals.size(), 7u * 3);
    EXPECT_EQ(file.attrib.texcoords.size(), 7u * 2);
    ASSERT_EQ(file.shapes.size(), 2u);
    // The second mesh's corners name its own vertices, placed in the world and mirrored in x.
    for (const tinyobj::index_t& index : file.shapes[1].mesh.indices) {
        // The reader's indices count from zero, so 0 to 3 belong to the first mesh.
        ASSERT_GE(index.vertex_index, 4);
        EXPECT_EQ(index.normal_index, index.vertex_index);
        // The z of 10 comes from the object's position, and x values of 5 and 6 turn into -5 and
        // -6.
        EXPECT_FLOAT_EQ(file.attrib.vertices[static_cast<size_t>(3 * index.vertex_index + 2)], 10.0f);
        EXPECT_LE(file.attrib.vertices[static_cast<size_t>(3 * index.vertex_index)], -5.0f);
    }
    // The running offset is static and still holds the total of the finished export, 4 + 3.
    EXPECT_EQ(RuntimeObjExporter::VertexOffset(), 7);
}

TEST(RuntimeObjExporter, FreeNamesSkipEitherFileOfAPairUnlessOverwriting) {
    TestWorld world;
    ScratchFolder folder;
    auto& m = MakeMaterial("M");
    auto& mf = MakeMeshObject(world, "Rock", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}}, {&m}, true);

    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    // The same name again must take number 1, since `rock0` now exists.
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    EXPECT_TRUE(fs::exists(folder.path / "rock0.obj") && fs::exists(folder.path / "rock1.mtl"));
    {
        // The inner scope closes the stream, so the text is on disk before the next export looks
        // for a free name.
        std::ofstream stray(folder.path / "rock2.mtl");
        stray << "keep";
    }
    // No `rock2.obj` exists, but its MTL name is taken. Number 2 is skipped as a pair, which
    // leaves the stray file untouched and puts the export at 3.
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    EXPECT_EQ(Read(folder.path / "rock2.mtl"), "keep");
    EXPECT_TRUE(fs::exists(folder.path / "rock3.obj"));

    // The same filter may appear twice, because the parts are told apart by their place in the
    // array: `_part0` and `_part1`, each followed by the free number 0.
    const engine::MeshFilter* two[] = {&mf, &mf};
    ASSERT_TRUE(RuntimeObjExporter::Export(two, folder.str(), "pile"));
    EXPECT_TRUE(fs::exists(folder.path / "pile0_part00.obj") && fs::exists(folder.path / "pile0_part10.mtl"));

    // From here the plain name is used without a number, and the second export replaces the first
    // one's pair.
    RuntimeObjExporter::SetIsOverwritingExistingFiles(true);
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    EXPECT_TRUE(fs::exists(folder.path / "rock.obj") && fs::exists(folder.path / "rock.mtl"));
    EXPECT_FALSE(fs::exists(folder.path / "rock4.obj"));
}

TEST(RuntimeObjExporter, FailuresWriteNothingFurtherAndNeverLogSuccess) {
    TestWorld world;
    ScratchFolder folder;
    fs::create_directories(folder.path);
    // Written out unchanged, this name would end the `newmtl` line and add a colour line of its
    // own.
    auto& m = MakeMaterial("M\nKd 1 0 0");
    auto& mf = MakeMeshObject(world, "Ro\nck", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}}, {&m}, true);
    auto& bare =
        MakeMeshObject(world, "NoMaterial", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}}, {}, true);
    // Overwriting fixes the file names, so the obstacle placed at `rock.mtl` further down cannot
    // be dodged by taking another number.
    RuntimeObjExporter::SetIsOverwritingExistingFiles(true);

    const struct {
        const char* name;
        std::string file;
        const engine::MeshFilter* filter;
        const char* error;
    } cases[] = {
        {"parent folder", "../escape", &mf, "Refused the file name"},
        {"sub folder", "sub/name", &mf, "Refused the file name"},
        {"backslash", "a\\b", &mf, "Refused the file name"},
        {"line break", "a\nb", &mf, "Refused the file name"},
        {"missing material", "bare", &bare, "has no material for submesh 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error has to be announced before the call that logs it.
        world.ExpectError(c.error);
        EXPECT_FALSE(RuntimeObjExporter::Export(*c.filter, folder.str(), c.file));
    }
    // This is where `../escape` would have landed, outside the scratch folder.
    EXPECT_FALSE(fs::exists(folder.path.parent_path() / "escape.obj"));
    // The missing material has a valid file name, so an empty folder also shows that materials are
    // checked before a file is created.
    EXPECT_TRUE(fs::is_empty(folder.path));

    // A file where the folder should be.
    { std::ofstream blocker(folder.path / "taken"); }
    world.ExpectError("Error! Failed to create target folder!");
    EXPECT_FALSE(RuntimeObjExporter::Export(mf, (folder.path / "taken").string(), "rock"));

    // The OBJ is written but the MTL cannot be.
    fs::create_directories(folder.path / "rock.mtl");
    // A directory stands where the MTL should go, so opening that file for writing fails.
    world.ExpectError("Failed to write");
    EXPECT_FALSE(RuntimeObjExporter::Export(mf, folder.str(), "rock"));
    // This must stay ahead of the successful export below, which logs the very message that is
    // ruled out here.
    EXPECT_FALSE(world.Logged("successfully exported"));

    // Line breaks in object and material names cannot start lines of their own.
    ASSERT_TRUE(RuntimeObjExporter::Export(mf, folder.str(), "clean"));
    const std::string text = Read(folder.path / "clean.obj");
    // The line break is removed, not replaced by a space: `Ro\nck` comes out as `Rock`.
    EXPECT_NE(text.find("g Rock\n"), std::string::npos);
    EXPECT_NE(text.find("usemtl MKd 1 0 0\n"), std::string::npos);
    // The exporter's own colour line has two spaces after `Kd`, so it cannot match this search.
    EXPECT_EQ(Read(folder.path / "clean.mtl").find("\nKd 1 0 0"), std::string::npos);
}
