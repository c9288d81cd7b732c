/*
 * Runs a real engine world for a test on a temporary content folder and judges its log at the end.
 * YAML given as text is first written to a numbered file in that folder, then loaded through the
 * world's normal content path. Input calls and frames pass straight to the world, while the log
 * watch gathers lines for the queries and for the destructor, which compares them with the
 * expected errors.
 */
#include "support/test_world.h"

#include <cstdlib>
#include <fstream>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "source_dir.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// Each world gets a fresh folder that links the project's own content in.
std::string MakeContentFolder() {
    static int counter = 0;
    // The process id keeps parallel test runs apart and the counter keeps the worlds of one run
    // apart.
    const fs::path root = fs::temp_directory_path() / fmt::format("qel-test-{}-{}", ::getpid(), ++counter);
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path real = fs::path(QEL_SOURCE_DIR) / "content";
    if (fs::exists(real)) {
        // Linking entry by entry leaves the root a real folder, so new files and folders at its
        // top stay out of the project.
        for (const auto& entry : fs::directory_iterator(real)) {
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
    }
    return root.string();
}

}  // namespace

TestWorld::TestWorld(engine::WorldOptions options) {
    _contentRoot = MakeContentFolder();
    if (options.contentRoot.empty()) options.contentRoot = _contentRoot;
    _world = std::make_unique<engine::World>(std::move(options));
}

TestWorld::~TestWorld() {
    // The world goes first, so that errors logged during its teardown are judged too.
    _world.reset();
    // Each expectation is used up by one line: two equal errors need two ExpectError calls.
    std::vector<std::string> expected = _expected;
    for (const engine::LogLine& line : _log.lines) {
        if (_allowErrors) continue;
        if (line.level != engine::LogLevel::Error && line.level != engine::LogLevel::Exception) continue;
        auto it = std::find_if(expected.begin(), expected.end(), [&](const std::string& part) {
            return line.text.find(part) != std::string::npos;
        });
        if (it != expected.end()) {
            expected.erase(it);
            continue;
        }
        ADD_FAILURE() << "unexpected " << engine::Log::LevelName(line.level) << ": " << line.text
                      << (line.context.empty() ? "" : " [" + line.context + "]");
    }
    for (const std::string& part : expected) ADD_FAILURE() << "expected an error containing: " << part;
    std::error_code ignored;
    // The error_code overload does not throw on a file error, which would end the process in a
    // destructor. Links are removed, not what they point to.
    fs::remove_all(_contentRoot, ignored);
}

void TestWorld::WriteFile(const std::string& path, std::string_view text) {
    const fs::path file = fs::path(_contentRoot) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

engine::Scene& TestWorld::LoadScene(std::string_view yaml) {
    static int counter = 0;
    const std::string path = fmt::format("tests/scene{}.yaml", ++counter);
    WriteFile(path, yaml);
    return _world->LoadSceneFile(path);
}

engine::GameObject& TestWorld::InstantiateYaml(std::string_view yaml) {
    static int counter = 0;
    const std::string path = fmt::format("tests/template{}.yaml", ++counter);
    WriteFile(path, yaml);
    engine::GameObject* original = _world->GetContent().Template(path);
    for (const auto& error : _world->GetContent().TakeErrors()) {
        ADD_FAILURE() << error.where << ": " << error.message;
    }
    // A reference must be returned, so a missing template can only throw; its load errors are
    // already reported above.
    if (!original) throw std::runtime_error("the template did not load");
    return _world->Instantiate(*original);
}

engine::GameObject& TestWorld::Create(std::string name, engine::GameObject* parent) {
    return _world->CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
}

void TestWorld::Frame(float seconds) { _world->Frame(seconds); }

void TestWorld::RunFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) _world->Frame(seconds);
}

void TestWorld::RunSeconds(float seconds, float step) {
    // Rounds up to whole frames: 0.02 s at 1/60 gives 1.2, so 2 frames. The small subtraction
    // stops a float result just above 60 from becoming 61.
    const int frames = static_cast<int>(std::ceil(seconds / step - 1e-4f));
    RunFrames(frames, step);
}

void TestWorld::Press(engine::Vector2 at) { _world->GetInput().FingerDown(at); }
void TestWorld::Drag(engine::Vector2 to) { _world->GetInput().FingerMove(to); }
void TestWorld::Release(engine::Vector2 at) { _world->GetInput().FingerUp(at); }

int EnvironmentInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // The fallback covers only an unset variable; text that does not start with a number gives 0.
    return text ? std::atoi(text) : fallback;
}

void TestWorld::ExpectError(std::string part) { _expected.push_back(std::move(part)); }

bool TestWorld::Logged(std::string_view part) const { return CountLogged(part) > 0; }

// Counts lines of every level, not occurrences: a line that holds the text twice counts once.
int TestWorld::CountLogged(std::string_view part) const {
    return static_cast<int>(std::count_if(
        _log.lines.begin(), _log.lines.end(),
        [&](const engine::LogLine& line) { return line.text.find(part) != std::string::npos; }));
}

}  // namespace testing_support
