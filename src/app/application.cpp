/*
 * Turns the command line into one of three jobs: listing types, checking content, or playing a
 * game. Run parses and validates the options, confirms that the game exists, and hands over to
 * Play, which opens the window, world, preference store and renderer in that order and then loops
 * over frames. Each frame feeds scripted input, advances the world and lets the store finish its
 * frame; drawing follows. A SIGTERM only raises g_terminate, which both loops test between frames,
 * so an interrupted run still goes through the normal shutdown.
 */
#include "app/application.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <optional>

#include "engine/content/content.h"
#include "engine/device/paths.h"
#include "engine/input/input_script.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_passes.h"
#include "engine/render/window.h"
#include "engine/storage/preference_store.h"
#include "engine/world/application_state.h"
#include "engine/world/platform_events.h"
#include "engine/world/scene_renderer.h"
#include "engine/world/world.h"

namespace app {
namespace {

// Written by the signal handler and read by the frame loops; volatile sig_atomic_t is a type that
// a handler may portably assign.
volatile std::sig_atomic_t g_terminate = 0;

struct Options {
    std::string game;
    std::string content;
    std::string saveDir;
    uint64_t seed = 1;
    std::string size = "540x960";
    bool headless = false;
    int frames = 600;          // at least 1
    bool framesGiven = false;  // a window then closes after that many frames
    std::string input;
    std::string screenshot;
    bool trace = false;
    bool check = false;
    bool types = false;
};

template <typename T>
std::optional<T> ParseDecimal(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12x". It takes no leading space or plus sign, and no minus sign when T is unsigned.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A whole number in decimal, from `low` to `high`. CLI11's own reading would take 0x10 as 16, 010 as 8 and
// wrap -1 round to the largest unsigned number, so the text is checked here and handed on in plain digits.
template <typename T>
CLI::Validator WholeNumber(T low, T high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            const std::optional<T> value = ParseDecimal<T>(text);
            if (!value || *value < low || *value > high)
                return fmt::format("\"{}\" is not a whole number from {} to {}", text, low, high);
            // Rewriting the text removes leading zeros: "010" parses as 10 and is handed on as
            // "10", which CLI11 cannot mistake for octal.
            text = fmt::format("{}", *value);
            return {};
        },
        fmt::format("{}..{}", low, high));
}

constexpr int kMinSide = 64;

// "WIDTHxHEIGHT" in pixels, each side at least kMinSide, and nothing after it.
std::optional<engine::Vector2Int> ParseSize(std::string_view text) {
    // The split is at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
    // for the height, which ParseDecimal refuses. A missing side leaves empty text and is refused
    // too.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseDecimal<int>(text.substr(0, x));
    const auto height = ParseDecimal<int>(text.substr(x + 1));
    if (!width || !height || *width < kMinSide || *height < kMinSide) return std::nullopt;
    return engine::Vector2Int(*width, *height);
}

const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
        if (ParseSize(text)) return {};
        return fmt::format("expected WIDTHxHEIGHT, as 540x960, each side at least {}", kMinSide);
    },
    "WxH");

// A folder, or a path where one can be made.
const CLI::Validator kFolderOrNothing(
    [](std::string& text) -> std::string {
        std::error_code error;
        const auto status = std::filesystem::status(text, error);
        // A path that does not exist passes, because Play creates the save folder later. The error
        // code overload keeps a failed lookup from throwing inside the parser.
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return fmt::format("'{}' is not a folder", text);
        return {};
    },
    "DIR");

// A regular file, or a path where one can be made: a pipe, a device or a folder would take the picture
// somewhere else, or wait for a reader.
const CLI::Validator kRegularFileOrNothing(
    [](std::string& text) -> std::string {
        std::error_code error;
        const auto status = std::filesystem::status(text, error);
        // Folders are tested first to get their own message; the next test then catches whatever
        // else exists without being a regular file. Symbolic links are followed, so the target
        // decides.
        if (std::filesystem::is_directory(status)) return fmt::format("'{}' is a folder, not a file", text);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return fmt::format("'{}' is not a regular file (a pipe or a device?)", text);
        return {};
    },
    "FILE");

int PrintTypes() {
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        // Prints one line for each type, with its base after a colon if it has one, then its
        // fields and operations indented by two spaces.
        fmt::print("{}{}{}\n", type->Name(), type->Base() ? " : " + type->Base()->Name() : "",
                   type->IsAbstract() ? " (abstract)" : "");
        for (const engine::FieldInfo& field : type->Fields())
            fmt::print("  {}: {}\n", field.name, field.typeName);
        for (const engine::OperationInfo& operation : type->Operations()) {
            fmt::print("  {}({})\n", operation.name,
                       operation.argument == engine::ValueKind::None ? "" : operation.argumentTypeName);
        }
    }
    return 0;
}

int Check(const std::string& content) {
    engine::World world({.contentRoot = content});
    const auto errors = world.GetContent().CheckAll();
    // Messages go to stderr and the exit code carries the result, so a script can rely on 0 or 1
    // without reading the text.
    for (const auto& error : errors) fmt::print(stderr, "error: {}: {}\n", error.where, error.message);
    if (errors.empty()) fmt::print(stderr, "info: the content has no errors\n");
    return errors.empty() ? 0 : 1;
}

// Draws the world's cameras; null when nothing is drawn.
std::unique_ptr<engine::Renderer> MakeRenderer(engine::Window* window, engine::Vector2Int size) {
    // The size matters only without a window; a GL renderer is made from the window itself.
    if (window) return engine::Renderer::CreateGl(*window);
    return engine::Renderer::CreateNull(size);
}

bool SaveScreenshot(engine::Renderer& renderer, const std::string& path) {
    // Reads back what was drawn last, so the caller must render first and, in a visible window,
    // call this before Present.
    const engine::PixelImage image = renderer.ReadPixels();
    if (!engine::WritePng(path, image)) {
        fmt::print(stderr, "error: the screenshot could not be written to {}\n", path);
        return false;
    }
    fmt::print(stderr, "info: wrote {}\n", path);
    return true;
}

int Play(const Options& options) {
    // The default size never passes through the validator but has the same form, so value() holds
    // for it as well.
    const engine::Vector2Int size = ParseSize(options.size).value();  // checked with the command line
    const std::string saves =
        options.saveDir.empty() ? engine::UserDataFolder(options.game) : options.saveDir;
    std::error_code saveFolderError;
    std::filesystem::create_directories(saves, saveFolderError);
    // create_directories returns false for a folder that is already there, so the error code, not
    // the result, tells whether it failed.
    if (saveFolderError) {
        fmt::print(stderr, "error: the save folder '{}' cannot be made: {}\n", saves,
                   saveFolderError.message());
        return 2;
    }
    engine::InputScript script;
    if (!options.input.empty()) {
        try {
            script = engine::InputScript::Load(options.input);
        } catch (const std::exception& e) {
            fmt::print(stderr, "error: {}\n", e.what());
            return 2;
        }
    }
    // A window when playing, or a hidden one when a headless run must draw its last frame.
    std::unique_ptr<engine::Window> window;
    // Only a headless run without a screenshot goes without a window.
    if (!options.headless || !options.screenshot.empty()) {
        engine::WindowOptions windowOptions;
        windowOptions.size = size;
        windowOptions.offscreen = options.headless;
        try {
            window = engine::Window::Open(windowOptions);
        } catch (const std::exception& e) {
            fmt::print(stderr, "error: {}\n", e.what());
            return 2;
        }
    }
    // The world is sized by the window's real pixel count, which can differ from the size that was
    // asked for.
    const engine::Vector2Int pixels = window ? window->PixelSize() : size;
    engine::World world({.contentRoot = options.content,
                         .game = options.game,
                         .seed = options.seed,
                         .screenWidth = pixels.x,
                         .screenHeight = pixels.y,
                         .trace = options.trace});
    world.GetInput().SetMouseAsTouch(true);
    engine::PreferenceStore store;
    store.Open((std::filesystem::path(saves) / "preferences.txt").string());
    world.SetPreferences(&store);
    // Declared after the window so that it is destroyed before it: locals go in reverse order.
    std::unique_ptr<engine::Renderer> renderer = MakeRenderer(window.get(), pixels);
    auto* scene = world.Service<engine::SceneRenderer>();
    // Painting into render textures happens during the frame, where the renderer's context is current.
    auto* passes = world.Service<engine::TexturePasses>();
    // Without a window there is only the null renderer, so the passes are given none.
    if (passes && window) passes->SetRenderer(renderer.get());

    world.LoadScene(0);
    // Taken right after the first scene loads, so that broken content fails a windowed run too;
    // errors logged later count only when headless.
    const bool contentBroken = world.LoggedErrors() > 0;
    bool screenshotOk = true;
    if (options.headless) {
        // Frames are numbered from 1 in both loops, so an input script means the same frame in
        // each. The default 600 frames at 1/60 s make ten seconds of game time, however fast the
        // machine runs them.
        for (int frame = 1; frame <= options.frames && !g_terminate; ++frame) {
            // Input is fed before the world advances, so that an event scripted for frame n is
            // there when frame n runs.
            script.Feed(static_cast<uint64_t>(frame), world.GetInput());
            world.Frame(1.0f / 60.0f);
            store.EndFrame();
        }
        // A headless window exists only when a screenshot was asked for, so the path is not empty
        // here. One render after the loop is enough, as nobody sees the earlier frames.
        if (window && scene) {
            scene->Render(*renderer);
            screenshotOk = SaveScreenshot(*renderer, options.screenshot);
        }
    } else {
        uint64_t frame = 0;
        auto last = std::chrono::steady_clock::now();
        while (!g_terminate) {
            const engine::PlatformEvents events = engine::PumpPlatformEvents(world);
            if (events.quit) break;
            if (events.focusLost) engine::ApplicationFocusChanged(world, false);
            if (events.focusGained) engine::ApplicationFocusChanged(world, true);
            script.Feed(++frame, world.GetInput());
            const auto now = std::chrono::steady_clock::now();
            // steady_clock does not jump when the system time is changed, so the delta is never
            // negative.
            const float delta = std::chrono::duration<float>(now - last).count();
            last = now;
            world.Frame(delta);
            store.EndFrame();
            if (scene) scene->Render(*renderer);
            // From here to the end of the loop body this bool hides the time point of the same
            // name, so the time point must be updated above. With --frames 3 it turns true on the
            // third pass, after that frame has run.
            const bool last = options.framesGiven && frame >= static_cast<uint64_t>(options.frames);
            // The back buffer is read before it is shown.
            if (last && !options.screenshot.empty())
                screenshotOk = SaveScreenshot(*renderer, options.screenshot);
            window->Present();
            if (last) break;
        }
    }
    // The world shuts down while the store is still open and the renderer still attached. The
    // passes then drop their pointer, because the renderer is destroyed when this function
    // returns.
    world.Shutdown();
    if (passes) passes->SetRenderer(nullptr);
    store.Close();
    if (contentBroken || !screenshotOk) return 1;
    // Headless runs check the game: an error met at any frame (a scene that fails to load later, a broken
    // template spawned mid-level) or a caught failure fails the run.
    return options.headless && world.LoggedErrors() > 0 ? 1 : 0;
}

}  // namespace

int Run(int argc, char** argv) {
    Options options;
    CLI::App cli{"qel: a one-finger game of seven mini-games"};
    cli.add_option("game", options.game, "the game to play");
    cli.add_option("--content", options.content, "the content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--save-dir", options.saveDir, "where saves live (default: the user's data folder)")
        ->check(kFolderOrNothing);
    cli.add_option("--seed", options.seed, "the random seed")
        ->transform(WholeNumber<uint64_t>(0, UINT64_MAX));
    cli.add_option("--size", options.size, "the window's size, WIDTHxHEIGHT")->check(kWindowSize);
    cli.add_flag("--headless", options.headless, "run without a window, at 1/60 s a frame");
    cli.add_option("--frames", options.frames, "how many frames a run lasts (a window: until closed)")
        ->transform(WholeNumber(1, INT_MAX));
    cli.add_option("--input", options.input, "a file of input events")->check(CLI::ExistingFile);
    cli.add_option("--screenshot", options.screenshot, "draw the last frame into this PNG")
        ->check(kRegularFileOrNothing);
    cli.add_flag("--trace", options.trace, "print each change of game state");
    cli.add_flag("--check", options.check, "load every content file and print each error");
    cli.add_flag("--types", options.types, "list every type with its fields and operations");
    cli.failure_message([](const CLI::App*, const CLI::Error& e) {
        return fmt::format("error: {}; qel --help lists the options\n", e.what());
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error message. It returns 0 for --help, and every other
        // parse failure becomes 2, the code for bad usage.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // The default is also 600, so the value alone cannot show whether the option was given.
    options.framesGiven = cli.count("--frames") > 0;
    std::signal(SIGTERM, [](int) { g_terminate = 1; });
    // The last resort: whatever the loader or the disk throws ends the run with its message, never an abort.
    try {
        // With both flags given, --types wins; it returns before any world is made.
        if (options.types) return PrintTypes();
        if (options.check) return Check(options.content);
        if (options.game.empty()) options.game = "zorbel";
        // The name is checked against the content's own list first, so that a misspelt game opens
        // no window and creates no save folder.
        engine::World probe({.contentRoot = options.content});
        const auto games = probe.GetContent().Games();
        if (std::find(games.begin(), games.end(), options.game) == games.end()) {
            if (games.empty()) {
                fmt::print(stderr, "error: there is no game \"{}\"; '{}' holds no game at all\n",
                           options.game, probe.GetContent().Root());
            } else {
                fmt::print(stderr, "error: there is no game \"{}\"; the games are: {}\n", options.game,
                           fmt::join(games, ", "));
            }
            return 2;
        }
        return Play(options);
    } catch (const std::exception& e) {
        fmt::print(stderr, "error: {}\n", e.what());
        return 1;
    }
}

}  // namespace app
