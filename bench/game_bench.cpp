// What each game costs as it is played headless: a frame of its heaviest level, what drawing that frame
// would send, setting each level up, and starting to the menu. Times are thread CPU time unless a name
// says wall; each run is one game session, so the figures are counters rather than iteration times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/world/world.h"
#include "game_session.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

namespace {

using bench::Cost;
using bench::GameSession;
using bench::Percentile;

// One second at a sixtieth per frame, stepped before timing so that the start of the level does
// not weigh on the percentiles.
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 600;  // ten seconds of play
// Drawing is planned on every tenth turn of the loop, giving at most 60 plan samples from 600
// turns.
constexpr int kPlanEvery = 10;
constexpr int kMaxRestarts = 100;
constexpr int kBees = 200;  // the swarm's spawn limit: every bee there is on screen

constexpr double kMs = 1000.0;

// Keeps a level at its heaviest between timed frames, where playing alone would not get it there.
void KeepHeavy(const std::string& game) {
    // Runs before each timed frame and outside its timing. It adds just the shortfall: with 150
    // bees it asks for 50 more, with 200 or more it does nothing. Without a swarm controller it
    // does nothing either.
    if (game != "vantic") return;
    if (auto* swarm = engine::FindFirst<VanticPlayerSwarmMainController>()) {
        if (swarm->CurrentCount() < kBees)
            swarm->ApplyOffset(kBees - swarm->CurrentCount(), false, false, nullptr);
    }
}

// Finds the heaviest level of one game, starts it with the finger held, and times up to
// kTimedFrames frames of it. The samples come from the session's own clocks; the benchmark library
// is only handed the sum and the counters.
void HeaviestFrame(benchmark::State& state, std::string game) {
    for (auto _ : state) {
        GameSession session(game);
        // HeaviestLevel ends in the menu, which is where StartLevel has to begin. Each later step
        // is skipped once a failure is set, so the first message is the one reported.
        const int level = session.HeaviestLevel();
        if (session.Failure().empty()) session.StartLevel(level);
        if (session.Failure().empty()) session.HoldFinger();
        if (!session.Failure().empty()) {
            state.SkipWithError(session.Failure().c_str());
            return;
        }
        session.Frames(kWarmUpFrames);
        std::vector<double> cpu;
        std::vector<double> wall;
        std::vector<double> plan;
        // The two maxima are kept apart, so the draw calls and the triangles reported may come
        // from different frames.
        engine::FrameStats most;
        int restarts = 0;
        for (int frame = 0; frame < kTimedFrames && session.Failure().empty(); ++frame) {
            // A player who does not steer loses soon in some games: the level starts again, untimed.
            if (!session.InGameplay()) {
                // A restart uses up a turn of the loop without adding a sample: five restarts
                // leave 595 frames, which is why the frames counter reports the samples taken.
                // Past the limit the loop ends and the figures cover what was gathered until then.
                if (++restarts > kMaxRestarts) break;
                session.BackToMenu();
                if (session.Failure().empty()) session.StartLevel(level);
                if (session.Failure().empty()) session.HoldFinger();
                continue;
            }
            KeepHeavy(game);
            const Cost cost = session.Frame();
            cpu.push_back(cost.cpu);
            wall.push_back(cost.wall);
            if (frame % kPlanEvery == 0) {
                Cost planCost;
                // Planned after the frame and timed on its own, so its cost shows in the plan
                // counters and not in the frame percentiles.
                const engine::FrameStats stats = session.PlanDrawing(&planCost);
                plan.push_back(planCost.cpu);
                most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
                most.triangles = std::max(most.triangles, stats.triangles);
            }
        }
        if (!session.Failure().empty()) {
            state.SkipWithError(session.Failure().c_str());
            return;
        }
        // With manual time the library reports what is set here: the wall time of the timed
        // frames, leaving out level search, warm-up, restarts and planning.
        state.SetIterationTime(std::accumulate(wall.begin(), wall.end(), 0.0));
        state.counters["restarts"] = restarts;
        // Indices count from zero and the reported level from one.
        state.counters["level"] = level + 1;
        state.counters["frames"] = static_cast<double>(cpu.size());
        state.counters["objects"] = static_cast<double>(session.LiveObjects());
        state.counters["p50_ms"] = Percentile(cpu, 0.5) * kMs;
        state.counters["p99_ms"] = Percentile(cpu, 0.99) * kMs;
        state.counters["p99_wall_ms"] = Percentile(wall, 0.99) * kMs;
        state.counters["plan_p50_ms"] = Percentile(plan, 0.5) * kMs;
        state.counters["plan_p99_ms"] = Percentile(plan, 0.99) * kMs;
        state.counters["draw_calls"] = most.drawCalls;
        state.counters["triangles"] = most.triangles;
        if (game == "vantic") {
            auto* swarm = engine::FindFirst<VanticPlayerSwarmMainController>();
            state.counters["bees"] = swarm ? static_cast<double>(swarm->SpawnList().size()) : 0.0;
        }
    }
}

// Starts every level of the game in turn within one session, going back to the menu after each
// because StartLevel works only from there. The way back is not part of the cost.
void LevelSetup(benchmark::State& state, std::string game) {
    for (auto _ : state) {
        GameSession session(game);
        std::vector<double> cpu;
        double wall = 0.0;
        int worst = 0;
        for (int index = 0; index < session.LevelCount() && session.Failure().empty(); ++index) {
            const Cost cost = session.StartLevel(index);
            session.BackToMenu();
            // The comparison must come before the push, so that the level is measured against the
            // earlier ones alone. With costs of 3, 5 and 5 ms the second level stays the worst,
            // and max_level is 2.
            if (cpu.empty() || cost.cpu > *std::max_element(cpu.begin(), cpu.end())) worst = index;
            cpu.push_back(cost.cpu);
            wall += cost.wall;
        }
        if (!session.Failure().empty() || cpu.empty()) {
            state.SkipWithError(cpu.empty() ? "the game has no levels" : session.Failure().c_str());
            return;
        }
        state.SetIterationTime(wall);
        state.counters["levels"] = static_cast<double>(cpu.size());
        state.counters["mean_ms"] = std::accumulate(cpu.begin(), cpu.end(), 0.0) / cpu.size() * kMs;
        state.counters["max_ms"] = *std::max_element(cpu.begin(), cpu.end()) * kMs;
        state.counters["max_level"] = worst + 1;
    }
}

void StartToMenu(benchmark::State& state, std::string game) {
    double cpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        GameSession session(game);
        if (!session.Failure().empty()) {
            state.SkipWithError(session.Failure().c_str());
            return;
        }
        // The session's constructor has already done the timing, so this reads a stored figure and
        // ends the iteration with it.
        state.SetIterationTime(session.StartToMenu().wall);
        cpu += session.StartToMenu().cpu;
        frames = session.FramesToMenu();
    }
    // CPU time is summed over the iterations and averaged here, while the frames counter is that
    // of the last session.
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * kMs;
    state.counters["frames"] = frames;
}

// The bare name serves twice: as the suffix of the benchmark's name and, through #game, as the
// string passed to the function. Iterations are fixed because a session gathers its own samples
// and is slow to set up. The last registration has no semicolon, so each use supplies it.
#define QEL_GAME_BENCHMARKS(game)                 \
    BENCHMARK_CAPTURE(HeaviestFrame, game, #game) \
        ->Iterations(1)                           \
        ->UseManualTime()                         \
        ->Unit(benchmark::kMillisecond);          \
    BENCHMARK_CAPTURE(LevelSetup, game, #game)    \
        ->Iterations(1)                           \
        ->UseManualTime()                         \
        ->Unit(benchmark::kMillisecond);          \
    BENCHMARK_CAPTURE(StartToMenu, game, #game)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond)

QEL_GAME_BENCHMARKS(zorbel);
QEL_GAME_BENCHMARKS(vantic);
QEL_GAME_BENCHMARKS(plimsy);
QEL_GAME_BENCHMARKS(crendle);
QEL_GAME_BENCHMARKS(oskary);
QEL_GAME_BENCHMARKS(fennow);
QEL_GAME_BENCHMARKS(drubbet);

}  // namespace
