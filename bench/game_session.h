// One game played headless for a benchmark: its scene loaded, levels set up through the level manager,
// a finger held down, frames stepped and timed in thread CPU time and wall time.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/world/census.h"
#include "engine/world/world.h"

namespace bench {

// Seconds of this thread's CPU time; the machine may be shared, so CPU time is the figure to compare.
double ThreadSeconds();
double WallSeconds();

// The given fraction of a sorted copy of `samples` (0.5 the median, 0.99 the 99th percentile).
double Percentile(std::vector<double> samples, double fraction);

struct Cost {
    double cpu = 0.0;   // seconds
    double wall = 0.0;  // seconds
};

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Loads the game's first build scene with fresh saves; Failure() tells whether it reached the menu.
    explicit GameSession(const std::string& game);
    ~GameSession();

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return *_world; }
    // Empty while all is well; else what went wrong, for SkipWithError.
    const std::string& Failure() const { return _failure; }
    // The cost of building the world, loading its scene and stepping until the menu shows.
    Cost StartToMenu() const { return _startToMenu; }
    int FramesToMenu() const { return _framesToMenu; }

    int LevelCount();
    // From the menu, sets level `index` up through the level manager and taps to play it; returns the
    // cost of the frame in which its gameplay began, where the level is built. Failure() is set when it
    // did not start or another level came up.
    Cost StartLevel(int index);
    // Leaves the level for the menu, as quitting from the pause screen does.
    void BackToMenu();
    // The level among the shipped ones that holds the most live objects once started; ends in the menu.
    int HeaviestLevel();
    // Puts the finger down where a player holds it to run, after the lift some games wait for.
    void HoldFinger();
    bool InMenu();
    bool InGameplay();

    // One world frame with the input and the saves stepped as the program steps them.
    Cost Frame();
    void Frames(int count);
    // Plans the current frame on the null renderer: what a drawing frame would cost the CPU and send.
    engine::FrameStats PlanDrawing(Cost* cost = nullptr);

    size_t LiveObjects();

private:
    void Tap(engine::Vector2 at);

    std::filesystem::path _saves;
    engine::PreferenceStore _store;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::Renderer> _renderer;
    std::string _failure;
    Cost _startToMenu;
    int _framesToMenu = 0;
};

}  // namespace bench
