#include "game_session.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/level_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/scene_renderer.h"

namespace bench {
namespace {

constexpr int kMaxFramesToMenu = 600;
constexpr int kMaxFramesToGameplay = 180;

template <class S>
bool InState() {
    GameLogic* logic = GameLogic::Instance();
    const State* state = logic ? logic->GetCurrentState() : nullptr;
    return state && dynamic_cast<const S*>(state);
}

Cost Since(double cpu, double wall) { return {ThreadSeconds() - cpu, WallSeconds() - wall}; }

}  // namespace

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // The nearest rank: the 99th percentile of 100 samples is the 99th smallest, never the largest.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

GameSession::GameSession(const std::string& game) {
    engine::Log::SetEcho(false);
    _saves =
        std::filesystem::temp_directory_path() / ("qel-bench-" + game + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_saves);
    std::filesystem::create_directories(_saves);
    _store.Open(_saves / "preferences.txt");

    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    _world = std::make_unique<engine::World>(engine::WorldOptions{.game = game});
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
    if (!levels || !levels->LevelDataManager) return 0;
    return static_cast<int>(levels->LevelDataManager->LevelData.size());
}

Cost GameSession::SetUpLevel(int index) {
    LevelManager* levels = LevelManager::Instance();
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!levels || !gameplay) {
        _failure = "the scene has no level manager or gameplay manager";
        return {};
    }
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    levels->OverrideNextLevelIndex = index;
    gameplay->SetupGameplay(false, false, false);
    Frame();
    const Cost cost = Since(cpu, wall);
    if (levels->CurrentLevelIndex() != index)
        _failure = "asked for level " + std::to_string(index) + ", got " +
                   std::to_string(levels->CurrentLevelIndex());
    return cost;
}

int GameSession::HeaviestLevel() {
    int heaviest = 0;
    size_t most = 0;
    for (int index = 0; index < LevelCount(); ++index) {
        SetUpLevel(index);
        const size_t objects = LiveObjects();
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
    Frame();
    _world->GetInput().FingerUp(at);
    Frames(2);
}

bool GameSession::Play() {
    const engine::Vector2 screen = _world->GetInput().ScreenSize();
    const engine::Vector2 hold = screen * engine::Vector2(0.5f, 0.3f);
    Tap(screen * 0.5f);
    // Some games wait for the finger that started the level to be lifted and put down again.
    Tap(hold);
    _world->GetInput().FingerDown(hold);
    for (int frame = 0; frame < kMaxFramesToGameplay && !InGameplay(); ++frame) Frame();
    if (!InGameplay()) _failure = "the level never started";
    return InGameplay();
}

Cost GameSession::Frame() {
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    _world->Frame(kFrame);
    _store.EndFrame();
    return Since(cpu, wall);
}

void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

engine::FrameStats GameSession::PlanDrawing(Cost* cost) {
    auto* scene = _world->Service<engine::SceneRenderer>();
    if (!scene) return {};
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    engine::FrameStats stats = scene->Render(*_renderer);
    if (cost) *cost = Since(cpu, wall);
    return stats;
}

}  // namespace bench
