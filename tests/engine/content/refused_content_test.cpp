// Content that must be refused with one clear error: loops, files that expand without bound, files that
// are not files, and content folders without a game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/reflect/content_file_error.h"
#include "support/test_world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A data asset that names another of its kind, as level and skin lists do.
class Shelf : public DataAsset {
public:
    static void Describe(Type<Shelf>& type);
    // The reference makes checking one shelf lead on to the next, which is how a cycle of assets
    // arises.
    Ref<Shelf> _next;
};
DESCRIBE(Shelf, DataAsset) { FIELDS(_next); }

// Returns a count, not a yes or no, because these tests also fail when an error is reported twice.
// Both texts may be any part of the place and the message.
int CountMatching(const std::vector<ContentError>& errors, const std::string& where,
                  const std::string& what) {
    return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const ContentError& e) {
        return e.where.find(where) != std::string::npos && e.message.find(what) != std::string::npos;
    }));
}

// Puts the whole list into a failure message, so an unexpected error can be seen without running
// the check again.
std::string Print(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& e : errors) text += e.where + ": " + e.message + "\n";
    return text;
}

// Ten anchors, each a list of ten aliases of the one before: a few lines naming ten billion values.
std::string Laughs() {
    std::string text = "name: Laughs\nl0: &l0 [ha, ha, ha, ha, ha, ha, ha, ha, ha, ha]\n";
    // Each step multiplies by ten: l0 stands for 10 values, l1 for 100, l2 for 1000, and l5 for a
    // million, already past the limit of 250000. The aliases cost a few characters each, so the
    // file itself stays small.
    for (int i = 1; i <= 10; ++i) {
        text += fmt::format("l{}: &l{} [", i, i);
        // Writes a comma ahead of each alias but the first.
        for (int j = 0; j < 10; ++j) text += fmt::format("{}*l{}", j ? ", " : "", i - 1);
        text += "]\n";
    }
    return text;
}

// Nested(3) gives "x: [[[]]]". The brackets stand on the second line, which is the line the errors
// have to name.
std::string Nested(int depth) {
    return "name: Deep\nx: " + std::string(depth, '[') + std::string(depth, ']') + "\n";
}

// A content folder of its own, removed afterwards.
struct Folder {
    fs::path root;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "qel-refused-XXXXXX").string();
        // mkdtemp writes the name it chose over the X characters, so it needs a buffer it may
        // change, and the path is taken from pattern only afterwards. If it fails the constructor
        // throws, and no destructor runs for a folder that was not made.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a file it cannot delete; an exception
        // leaving a destructor would end the program. Links inside the folder are removed
        // themselves, not followed.
        fs::remove_all(root, ignored);
    }
    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight after.
        std::ofstream(root / path, std::ios::binary) << text;
    }
};

}  // namespace

TEST(RefusedContent, LoopsAndExpandingFilesAreOneErrorWithTheirPlace) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        // Must be part of the error's place, with the line number where the case gives one. The
        // last check also looks for it in the message: in a cycle it is the first path named
        // there, and in the other cases neither search finds anything.
        const char* where;
        const char* error;
    } cases[] = {
        {"an asset naming itself",
         {{"tests/self.yaml", "type: Shelf\n_next: tests/self.yaml\n"}},
         "tests/self.yaml",
         "a cycle of assets: tests/self.yaml -> tests/self.yaml"},
        {"two assets naming each other",
         {{"tests/a.yaml", "type: Shelf\n_next: tests/b.yaml\n"},
          {"tests/b.yaml", "type: Shelf\n_next: tests/a.yaml\n"}},
         "tests/a.yaml",
         "a cycle of assets: tests/a.yaml -> tests/b.yaml -> tests/a.yaml"},
        {"an alias inside itself",
         {{"tests/alias.yaml", "name: A\nx: &a [*a]\n"}},
         "tests/alias.yaml:2",
         "an alias names the value that contains it"},
        {"aliases nested ten deep",
         {{"tests/laughs.yaml", Laughs()}},
         "tests/laughs.yaml:",
         "more than 250000 values"},
        {"lists 300 deep",
         {{"tests/deep.yaml", Nested(300)}},
         "tests/deep.yaml:2",
         "nest deeper than 200 levels"},
        {"lists deeper than the parser goes",
         {{"tests/deeper.yaml", Nested(5000)}},
         "tests/deeper.yaml:2",
         "nest deeper than 200 levels"},
        {"an empty file", {{"tests/empty.yaml", ""}}, "tests/empty.yaml", "the file is empty"},
        {"a file of comments",
         {{"tests/comments.yaml", "# nothing yet\n\n"}},
         "tests/comments.yaml",
         "the file is empty"},
        {"a key written twice",
         {{"tests/twice.yaml", "name: A\nname: B\n"}},
         "tests/twice.yaml:2",
         "appears twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so files and errors of one case do not reach the next.
        TestWorld world;
        for (const auto& [path, text] : c.files) world.WriteFile(path, text);
        const auto errors = world->GetContent().CheckAll();
        // One match and a list of one together mean exactly this error. The two assets naming each
        // other are both on the cycle, yet it is reported once, from a.yaml.
        EXPECT_EQ(CountMatching(errors, c.where, c.error), 1) << Print(errors);
        EXPECT_EQ(errors.size(), 1u) << Print(errors);
        // The place names the file once; the message does not name it again.
        for (const ContentError& e : errors)
            EXPECT_EQ(e.message.find("tests/"), e.message.find(c.where)) << e.message;
    }
}

TEST(RefusedContent, AYamlErrorNamesItsFileOnceAndABrokenTemplateIsReportedOnce) {
    TestWorld world;
    world.WriteFile("tests/nut.yaml", "name: Nut\ncomponents: [\n");
    // Announced before the load that will log it.
    world.ExpectError("tests/nut.yaml:");
    // Names the broken template twice; the second use must not log the error again.
    world.LoadScene("objects:\n  - {template: tests/nut.yaml}\n  - {template: tests/nut.yaml}\n");
    ASSERT_EQ(world.CountLogged("nut.yaml"), 1);
    for (const LogLine& line : world.Log()) {
        if (line.text.find("nut.yaml") == std::string::npos) continue;
        // The first and the last occurrence are the same only when the file name stands in the
        // line once.
        EXPECT_EQ(line.text.find("nut.yaml"), line.text.rfind("nut.yaml")) << line.text;
    }
}

TEST(RefusedContent, AMissingFileIsReportedOnceHoweverOftenItIsNamed) {
    TestWorld world;
    world.WriteFile("tests/a.yaml", "type: Shelf\n_next: tests/gone.yaml\n");
    world.WriteFile("tests/b.yaml", "type: Shelf\n_next: tests/gone.yaml\n");
    const auto errors = world->GetContent().CheckAll();
    // The place is the missing file itself, not the two shelves that name it, which is why they
    // share one error.
    EXPECT_EQ(CountMatching(errors, "tests/gone.yaml", "there is no such file"), 1) << Print(errors);
    EXPECT_EQ(errors.size(), 1u) << Print(errors);

    // Does the same through a scene load, where the error goes to the log instead of a returned
    // list.
    TestWorld game;
    game.ExpectError("tests/gone_mesh.yaml");
    game.LoadScene(
        "objects:\n  - {name: A, components: [{MeshFilter: {_mesh: tests/gone_mesh.yaml}}]}\n"
        "  - {name: B, components: [{MeshFilter: {_mesh: tests/gone_mesh.yaml}}]}\n");
    EXPECT_EQ(game.CountLogged("gone_mesh.yaml"), 1);
}

TEST(RefusedContent, OnlyRegularFilesAreReadAndLinksThatLoopAreNamed) {
    TestWorld world;
    const fs::path root = world.ContentRoot();
    // A folder with the name of a content file: the extension alone must not make it readable.
    fs::create_directories(root / "tests/folder.yaml");
    ASSERT_EQ(::mkfifo((root / "tests/pipe.yaml").c_str(), 0600), 0);
    // A relative link is resolved from the folder it stands in, so this one leads to itself.
    fs::create_symlink("loop.yaml", root / "tests/loop.yaml");

    // Reading a pipe would wait for a writer that never comes.
    EXPECT_EQ(world->GetContent().Template("tests/pipe.yaml"), nullptr);
    EXPECT_EQ(world->GetContent().Template("tests/folder.yaml"), nullptr);
    EXPECT_EQ(world->GetContent().Template("tests/loop.yaml"), nullptr);
    // Asked for by name, each of the three is an error, and the looping link is only something
    // that cannot be read.
    const auto loaded = world->GetContent().TakeErrors();
    EXPECT_EQ(CountMatching(loaded, "tests/pipe.yaml", "is not a regular file"), 1) << Print(loaded);
    EXPECT_EQ(CountMatching(loaded, "tests/folder.yaml", "is a folder"), 1) << Print(loaded);
    EXPECT_EQ(CountMatching(loaded, "tests/loop.yaml", "cannot be read"), 1) << Print(loaded);

    const auto errors = world->GetContent().CheckAll();
    EXPECT_EQ(CountMatching(errors, "tests/pipe.yaml", "is not a regular file"), 1) << Print(errors);
    EXPECT_EQ(CountMatching(errors, "tests/loop.yaml", "a link that loops"), 1) << Print(errors);
    // The check walks the folders, so folder.yaml is just an empty folder to it and no error. That
    // leaves the pipe and the link, which it recognises here as a loop.
    EXPECT_EQ(errors.size(), 2u) << Print(errors);
}

TEST(RefusedContent, LinkedFoldersAreCheckedWhileTheyStayInsideTheContent) {
    // Declared before the world, so it is still there when the world is destroyed.
    Folder outside;
    // Broken on purpose: if the check followed tests/out, this file would add an error that the
    // count at the end does not allow.
    outside.Write("bad.yaml", "name: [\n");
    outside.Write("nut.yaml", "name: Nut\n");
    TestWorld world;
    const fs::path root = world.ContentRoot();
    world.WriteFile("tests/extra/deep/bad.yaml", "name: [\n");
    ASSERT_EQ(::mkfifo((root / "tests/extra/deep/pipe.yaml").c_str(), 0600), 0);
    // Leads from deep to tests/extra, the folder that holds deep, so a walk that followed it would
    // go round without end.
    fs::create_directory_symlink("..", root / "tests/extra/deep/up");
    fs::create_directories(root / "tests/linked");
    // Seen from tests/linked this is tests/extra, so the same files can be reached by two paths
    // inside the content.
    fs::create_directory_symlink("../extra", root / "tests/linked/extra");
    fs::create_directory_symlink(outside.root, root / "tests/out");
    // The file behind the link is a sound template, so a refusal can only be about where it lies.
    fs::create_symlink(outside.root / "nut.yaml", root / "tests/nut.yaml");

    const auto errors = world->GetContent().CheckAll();
    const struct {
        const char* where;
        const char* what;
    } expected[] = {
        {"tests/extra/deep/bad.yaml:2", "end of sequence flow not found"},
        {"tests/extra/deep/pipe.yaml", "is not a regular file"},
        {"tests/extra/deep/up", "a link that loops back to a folder that holds it"},
        // The same folder through a link inside the content: read and refused as it is there.
        {"tests/linked/extra/deep/bad.yaml:2", "end of sequence flow not found"},
        {"tests/linked/extra/deep/pipe.yaml", "is not a regular file"},
        {"tests/linked/extra/deep/up", "a link that loops back"},
        {"tests/out", "a link that leads out of the content folder"},
        {"tests/nut.yaml", "a link that leads out of the content folder"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(CountMatching(errors, e.where, e.what), 1) << e.where << "\n" << Print(errors);
    // Together with the single matches above this allows nothing beyond the listed errors. The
    // places start at "tests/", so an entry for tests/extra does not also match its twin under
    // tests/linked.
    EXPECT_EQ(errors.size(), std::size(expected)) << Print(errors);

    // The game refuses the way out too.
    EXPECT_EQ(world->GetContent().Template("tests/out/nut.yaml"), nullptr);
    // Loading by name must refuse the linked file by itself, just as it refuses one reached
    // through a linked folder.
    EXPECT_EQ(world->GetContent().Template("tests/nut.yaml"), nullptr);
}

TEST(RefusedContent, AFolderWithoutAGameAndBrokenBuildListsAreErrors) {
    {
        Folder empty;
        // Replaces the content root of the test world with the empty folder. The Folder is
        // declared first and so outlives the world that reads it.
        TestWorld world({.contentRoot = empty.root.string()});
        const auto errors = world->GetContent().CheckAll();
        EXPECT_EQ(CountMatching(errors, empty.root.string(), "holds no game"), 1) << Print(errors);
    }
    {
        Folder looping;
        fs::create_directories(looping.root / "nut");
        // The link names itself, so the build list exists as an entry but cannot be opened.
        fs::create_symlink("build.yaml", looping.root / "nut/build.yaml");
        TestWorld world({.contentRoot = looping.root.string(), .game = "nut"});
        // Asking for the build directly throws, while CheckAll turns the same problem into an
        // entry of its list.
        EXPECT_THROW(world->GetContent().Build("nut"), ContentFileError);
        const auto errors = world->GetContent().CheckAll();
        EXPECT_EQ(CountMatching(errors, "nut/build.yaml", "a link that loops"), 1) << Print(errors);
    }
    {
        Folder odd;
        odd.Write(
            "nut/build.yaml",
            "name: Nut\nscenes:\n  - nut/scenes/game.yaml\n  - nut/sprites/shell.png\n  - nut/build.yaml\n");
        // Only the first listed scene is written. The picture does not exist either, but the error
        // has to be that it is no scene file.
        odd.Write("nut/scenes/game.yaml", "objects: []\n");
        TestWorld world({.contentRoot = odd.root.string()});
        const auto errors = world->GetContent().CheckAll();
        EXPECT_EQ(CountMatching(errors, "nut/build.yaml:4", "\"nut/sprites/shell.png\" is not a scene file"),
                  1)
            << Print(errors);
        EXPECT_EQ(CountMatching(errors, "nut/build.yaml:5", "\"nut/build.yaml\" is not a scene file"), 1)
            << Print(errors);
    }
}

TEST(RefusedContent, SizesRadiiAndMassesCannotBeNegative) {
    TestWorld world;
    world.WriteFile("tests/bodies.yaml", R"(objects:
  - name: Bodies
    components:
      - BoxCollider: {_size: [1, -1, 1]}
      - SphereCollider: {_radius: -0.5}
      - CapsuleCollider: {_radius: 0.5, _height: -2}
      - Rigidbody: {_mass: -3}
      - BoxCollider2D: {_size: [-1, 1]}
      - CircleCollider2D: {_radius: -1, _density: -2}
      - SphereCollider: {_radius: 0}
)");
    const auto errors = world->GetContent().CheckAll();
    std::vector<std::string> found;
    for (const auto& e : errors) found.push_back(e.where + ": " + e.message);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "tests/bodies.yaml:4: _size cannot be negative (it is -1)",
                         "tests/bodies.yaml:5: _radius cannot be negative (it is -0.5)",
                         "tests/bodies.yaml:6: _height cannot be negative (it is -2)",
                         "tests/bodies.yaml:7: _mass cannot be negative (it is -3)",
                         "tests/bodies.yaml:8: _size cannot be negative (it is -1)",
                         "tests/bodies.yaml:9: _radius cannot be negative (it is -1)",
                         "tests/bodies.yaml:9: _density cannot be negative (it is -2)",
                     }));
}
