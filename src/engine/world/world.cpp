/*
 * Owns the input and content a world runs on, steps it frame by frame and swaps its scenes.
 * LoadSceneAsync only queues a request; the loading itself runs synchronously in LoadScene once
 * ProcessSceneLoads reaches it, after the frame's step, so a queued load does not pull scenes out
 * from under running components. LoadSceneFile builds and starts the scene for both ways in.
 */
#include "engine/world/world.h"

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace engine {

World::World(WorldOptions options) : WorldBase(std::move(options)) {
    _ownInput = std::make_unique<Input>();
    _ownInput->SetScreenSize(Options().screenWidth, Options().screenHeight);
    _ownContent = std::make_unique<Content>(*this, Options().contentRoot);
    SetParts(*_ownInput, *_ownContent);
    CreateServices();
}

// Made current first, so whatever runs during shutdown finds this world through Current(). Content
// goes after the services; the input is destroyed later, with the members.
World::~World() {
    MakeCurrent();
    Shutdown();
    ReleaseServices();
    _ownContent.reset();
}

World& World::Current() { return static_cast<World&>(WorldBase::Current()); }

World* World::CurrentOrNull() { return static_cast<World*>(WorldBase::CurrentOrNull()); }

void World::Frame(float realDelta) {
    MakeCurrent();
    GetClock().Advance(realDelta);
    GetInput().BeginFrame(GetClock().UnscaledDelta());
    if (GetInput().KeyPressed(Key::F3)) SetOverlayShown(!OverlayShown());
    StepFrame();
    ProcessSceneLoads();
}

// ---------------------------------------------------------------- scenes

Scene& World::LoadSceneFile(const std::string& path) {
    Scene& scene = CreateScene(path);
    std::vector<ContentError> errors;
    const std::vector<GameObject*> roots = GetContent().BuildScene(path, scene, errors);
    for (const ContentError& error : errors) Log::Error(fmt::format("{}: {}", error.where, error.message));
    SetActiveScene(scene);
    // The scene is active before its objects awaken, and all of them awaken before any start runs.
    GetLifecycle().Awaken(roots);
    GetLifecycle().RunStarts();
    return scene;
}

Scene& World::LoadScene(int buildIndex) {
    const BuildInfo build = GetContent().Build(Options().game);
    // Checked before anything is unloaded, so a bad index throws with the loaded scenes still in
    // place.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build.scenes.size())) {
        throw std::out_of_range(fmt::format("there is no build scene {}", buildIndex));
    }
    UnloadLoadedScenes();
    Scene& scene = LoadSceneFile(build.scenes[buildIndex]);
    scene.SetBuildPlace(buildIndex, build.scenes[buildIndex]);
    return scene;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    load->progress = 0.9f;
    _sceneLoads.push_back(load);
    return load;
}

void World::ProcessSceneLoads() {
    for (size_t i = 0; i < _sceneLoads.size(); ++i) {
        std::shared_ptr<SceneLoad> load = _sceneLoads[i];
        if (!load->allowActivation) continue;
        // Removed before loading, so a failing load is not tried again next frame; the local
        // pointer keeps it alive.
        _sceneLoads.erase(_sceneLoads.begin() + static_cast<long>(i));
        // A failed load stays not done; the frame goes on.
        try {
            LoadScene(load->buildIndex);
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("cannot load build scene {}: {}", load->buildIndex, failure.what()));
            return;
        }
        load->progress = 1.0f;
        load->isDone = true;
        return;  // one load a frame
    }
}

}  // namespace engine
