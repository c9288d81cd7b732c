// A small real world for a test: its own content folder, a captured log, and frames on demand.
//
//   TestWorld world;
//   auto& gate = world.Spawn<GateOpener>("Gate");
//   world.RunSeconds(1);
//
// The test fails on any error in the log that it did not expect (ExpectError).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/scene_event.h"
#include "engine/world/world.h"
#include "support/log_watch.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(engine::WorldOptions options = {});
    ~TestWorld();

    engine::World& World() { return *_world; }
    engine::World* operator->() { return _world.get(); }

    // A content file in this world's own content folder (which also holds the project's real content).
    void WriteFile(const std::string& path, std::string_view text);
    const std::string& ContentRoot() const { return _contentRoot; }
    // Builds a scene from YAML text and runs its load phases.
    engine::Scene& LoadScene(std::string_view yaml);
    // A template's copy, from YAML text.
    engine::GameObject& InstantiateYaml(std::string_view yaml);

    engine::GameObject& Create(std::string name, engine::GameObject* parent = nullptr);
    template <class T>
    T& Spawn(std::string name = "Object", engine::GameObject* parent = nullptr) {
        return Create(std::move(name), parent).AddComponent<T>();
    }

    void Frame(float seconds = 1.0f / 60.0f);
    void RunFrames(int frames, float seconds = 1.0f / 60.0f);
    void RunSeconds(float seconds, float step = 1.0f / 60.0f);

    // The pointer as a finger would move it, in pixels.
    void Press(engine::Vector2 at);
    void Drag(engine::Vector2 to);
    void Release(engine::Vector2 at);

    // Errors and caught failures whose text contains `part` are expected, once each.
    void ExpectError(std::string part);
    // Any number of errors and caught failures, for runs that only look for crashes and hangs.
    void AllowErrors() { _allowErrors = true; }
    const std::vector<engine::LogLine>& Log() const { return _log.lines; }
    bool Logged(std::string_view part) const;
    int CountLogged(std::string_view part) const;

private:
    std::unique_ptr<engine::World> _world;
    std::string _contentRoot;
    LogWatch _log;
    std::vector<std::string> _expected;
    bool _allowErrors = false;
};

// A whole number from the environment, for the length of long runs; `fallback` when unset.
int EnvironmentInt(const char* name, int fallback);

// A counter of how often an event fires.
template <class... A>
std::shared_ptr<int> Count(engine::Event<A...>& event) {
    auto count = std::make_shared<int>(0);
    event.Add(nullptr, [count](A...) { ++*count; });
    return count;
}
template <class... A>
std::shared_ptr<int> Count(engine::SceneEvent<A...>& event) {
    auto count = std::make_shared<int>(0);
    event.AddListener(nullptr, [count](A...) { ++*count; });
    return count;
}

}  // namespace testing_support

using testing_support::Count;
using testing_support::TestWorld;
