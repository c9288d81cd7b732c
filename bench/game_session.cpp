/*
 * Drives one game through its own managers and input, so that a benchmark can play it without a
 * window. The constructor prepares a private save folder, loads the first scene and steps frames
 * until the menu state shows; StartLevel, HoldFinger and BackToMenu then move between menu and
 * gameplay by finger events and further frames. World frames are stepped through Frame, which
 * times them on two clocks. Problems are recorded in _failure instead of being thrown, and callers
 * check it between steps. StartLevel has to begin in the menu, and the game's managers are looked
 * up afresh on each call.
 */
#include "game_session.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/tutorial_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/world/scene_renderer.h"

namespace bench {
namespace {

// Limits on waiting, so that a stuck game ends in a failure and not in an endless loop: ten
// seconds of frames to reach the menu, three to enter gameplay or to leave it.
constexpr int kMaxFramesToMenu = 600;
constexpr int kMaxFramesToGameplay = 180;

// True also for states derived from S, because of the dynamic_cast. With no game logic or no
// current state the answer is false, so it can be asked while the scene is still starting.
template <class S>
bool InState() {
    GameLogic* logic = GameLogic::Instance();
    const State* state = logic ? logic->GetCurrentState() : nullptr;
    return state && dynamic_cast<const S*>(state);
}

Cost Since(double cpu, double wall) { return {ThreadSeconds() - cpu, WallSeconds() - wall}; }

}  // namespace

// Counts the calling thread alone: work done on other threads is missing here and shows only as
// wall time.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only differences between two readings mean anything.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // The nearest rank: the 99th percentile of 100 samples is the 99th smallest, never the largest.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    // For five samples and a fraction of 0.5, the rank is 2.5 rounded up to 3, which is index 2,
    // the middle one. The clamp lifts a rank of 0 to 1, so that the subtraction cannot wrap
    // around.
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

GameSession::GameSession(const std::string& game) {
    engine::Log::SetEcho(false);
    // The process ID keeps benchmarks running side by side out of each other's saves. Sessions of
    // one game in one process share the path, so whatever is there is removed first.
    _saves =
        std::filesystem::temp_directory_path() / ("qel-bench-" + game + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_saves);
    std::filesystem::create_directories(_saves);
    _store.Open(_saves / "preferences.txt");
    // A returning player: a game with a tutorial would otherwise replay its first level until it is won.
    _store.SetInt(TutorialManager::PPKey_DidPlayTutorial, 1);

    // The clocks start after the save folder is ready and stop before the renderer is made, so
    // neither is charged to the start.
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    _world = std::make_unique<engine::World>(engine::WorldOptions{.game = game});
    // The store is handed over before the scene loads, so that what the scene reads on starting
    // includes the tutorial entry above.
    _world->SetPreferences(&_store);
    _world->LoadScene(0);
    while (!InMenu() && _framesToMenu < kMaxFramesToMenu) {
        Frame();
        ++_framesToMenu;
    }
    _startToMenu = Since(cpu, wall);
    if (!InMenu()) _failure = game + " never reached its menu";
    const engine::Vector2 screen = _world->GetInput().ScreenSize();
    _renderer = engine::Renderer::CreateNull({static_cast<int>(screen.x), static_cast<int>(screen.y)});
}

GameSession::~GameSession() {
    // The world was given a pointer to the store, so it is shut down and freed while the store is
    // still open. The folder goes last, by the overload that reports an error instead of throwing
    // from a destructor.
    _world->Shutdown();
    _world.reset();
    _store.Close();
    std::error_code ignored;
    std::filesystem::remove_all(_saves, ignored);
}

bool GameSession::InMenu() { return InState<GameStateMenu>(); }
bool GameSession::InGameplay() { return InState<GameStateGameplay>(); }

int GameSession::LevelCount() {
    LevelManager* levels = LevelManager::Instance();
    // Zero makes the loops over levels do nothing in a scene without level data.
    if (!levels || !levels->LevelDataManager) return 0;
    return static_cast<int>(levels->LevelDataManager->LevelData.size());
}

Cost GameSession::StartLevel(int index) {
    LevelManager* levels = LevelManager::Instance();
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!levels || !gameplay || !InMenu()) {
        _failure = "a level can be started only from the menu of a scene with a level manager";
        return {};
    }
    levels->OverrideNextLevelIndex = index;
    gameplay->SetupGameplay(false, false, false);
    // The setup state picks the level again, unless the menu already set it up.
    levels->OverrideNextLevelIndex = index;
    const engine::Vector2 screen = _world->GetInput().ScreenSize();
    _world->GetInput().FingerDown(screen * 0.5f);
    Cost cost = Frame();
    _world->GetInput().FingerUp(screen * 0.5f);
    // The cost is overwritten on every turn, so what remains is that of the frame in which
    // gameplay began: if it begins on the third turn, the first two are forgotten. If it began
    // under the finger-down frame, the loop does not run and that cost stands.
    for (int frame = 0; frame < kMaxFramesToGameplay && !InGameplay(); ++frame) cost = Frame();
    // Taken back whether or not the level started, so the override does not reach past this call.
    levels->OverrideNextLevelIndex = -1;
    if (!InGameplay()) {
        _failure = "level " + std::to_string(index + 1) + " never started";
    } else if (levels->CurrentLevelIndex() != index) {
        _failure = "asked for level " + std::to_string(index + 1) + ", got " +
                   std::to_string(levels->CurrentLevelIndex() + 1);
    }
    return cost;
}

void GameSession::BackToMenu() {
    const engine::Vector2 screen = _world->GetInput().ScreenSize();
    // Lifts the finger at the point where HoldFinger put it down, with a frame for the game to
    // notice before the menu is asked for.
    _world->GetInput().FingerUp(screen * engine::Vector2(0.5f, 0.3f));
    Frame();
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->GoToMenu();
    for (int frame = 0; frame < kMaxFramesToGameplay && !InMenu(); ++frame) Frame();
    Frames(2);
    if (!InMenu()) _failure = "the game never went back to its menu";
}

int GameSession::HeaviestLevel() {
    int heaviest = 0;
    size_t most = 0;
    for (int index = 0; index < LevelCount() && _failure.empty(); ++index) {
        StartLevel(index);
        Frames(2);
        const size_t objects = LiveObjects();
        BackToMenu();
        // A strict comparison, so the earliest of equally full levels wins, and level 0 is the
        // answer when there are none. The objects are counted before going back, while the level
        // still stands.
        if (objects > most) {
            most = objects;
            heaviest = index;
        }
    }
    return heaviest;
}

size_t GameSession::LiveObjects() { return engine::TakeCensus(*_world).Objects(); }

void GameSession::Tap(engine::Vector2 at) {
    _world->GetInput().FingerDown(at);
    // A frame has to pass between down and up, or the game would get both in the same frame.
    Frame();
    _world->GetInput().FingerUp(at);
    Frames(2);
}

void GameSession::HoldFinger() {
    const engine::Vector2 hold = _world->GetInput().ScreenSize() * engine::Vector2(0.5f, 0.3f);
    // Some games wait for the finger that started the level to be lifted and put down again.
    Tap(hold);
    _world->GetInput().FingerDown(hold);
    Frame();
}

Cost GameSession::Frame() {
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    _world->Frame(kFrame);
    // The store's end-of-frame step falls inside the timing, so any cost of saving counts towards
    // the frame.
    _store.EndFrame();
    return Since(cpu, wall);
}

void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

engine::FrameStats GameSession::PlanDrawing(Cost* cost) {
    auto* scene = _world->Service<engine::SceneRenderer>();
    // Without a scene renderer the statistics are empty and the caller's cost is left as it was.
    if (!scene) return {};
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    engine::FrameStats stats = scene->Render(*_renderer);
    if (cost) *cost = Since(cpu, wall);
    return stats;
}

}  // namespace bench
