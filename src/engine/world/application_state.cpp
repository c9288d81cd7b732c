#include "engine/world/application_state.h"

#include <yaml-cpp/yaml.h>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

namespace engine {

std::string ApplicationVersion(World& world) {
    const std::string path = world.Options().game + "/build.yaml";
    // A world made without a game (a test's, say) has no version to tell.
    if (world.Options().game.empty()) return {};
    try {
        if (!world.GetContent().Exists(path)) {
            Log::Error(fmt::format("there is no {} to read the version from", path));
            return {};
        }
        const YAML::Node build = YAML::Load(world.GetContent().ReadText(path));
        if (!build.IsMap() || !build["version"] || !build["version"].IsScalar()) {
            Log::Error(fmt::format("{} has no version", path));
            return {};
        }
        return build["version"].as<std::string>();
    } catch (const YAML::Exception& failure) {
        Log::Error(fmt::format("{}: {}", path, failure.what()));
        return {};
    }
}

void ApplicationFocusChanged(World& world, bool focused) {
    // A finger on the glass when the app loses focus is cancelled, as a phone cancels its touches.
    if (!focused) world.GetInput().FingerCancel();
    world.SetApplicationPaused(!focused);
    if (!focused && world.Preferences()) {
        // The system may end a paused app without another frame: save now, not at the frame's end.
        world.Preferences()->Flush();
        world.Preferences()->EndFrame();
    }
}

}  // namespace engine
