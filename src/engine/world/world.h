// The world: the object model of engine/object/world_base.h, with the content, the input and the services
// it gathers, the frame that runs them all and the loading of scenes. One is current.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/world_base.h"

namespace engine {

// A scene being loaded in the background; it activates at a frame's end once allowed.
struct SceneLoad {
    float progress = 0.0f;  // 0.9 while activation is held back, 1 when done
    bool allowActivation = true;
    bool isDone = false;
    int buildIndex = -1;
};

class World : public WorldBase {
public:
    explicit World(WorldOptions options = {});
    ~World();

    static World& Current();
    static World* CurrentOrNull();

    // Runs one frame: the clocks and input advance, then starts, physics steps, ticks, routines, late ticks,
    // end of frame, and last a scene load whose activation is allowed.
    void Frame(float realDelta);

    // Replaces the loaded scenes with build scene `index` of the game at this frame's end.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    // Loads build scene `index` at once, in place of the loaded scenes.
    Scene& LoadScene(int buildIndex);
    // Builds a scene from content, runs its phases and returns it (also for tests).
    Scene& LoadSceneFile(const std::string& path);

private:
    void ProcessSceneLoads();

    std::unique_ptr<Input> _ownInput;
    std::unique_ptr<Content> _ownContent;
    std::vector<std::shared_ptr<SceneLoad>> _sceneLoads;
};

}  // namespace engine
