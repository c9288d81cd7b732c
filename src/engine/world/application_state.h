// What the running application reports about itself: its version, and focus lost and regained.
#pragma once

#include <string>

namespace engine {

class World;

// The `version` of the world's game in its build.yaml; empty, with an error, when it has none.
std::string ApplicationVersion(World& world);

// The app calls this on the window's focus events: losing focus pauses the world (the components hear
// ApplicationPaused(true)) and hands the preference store's contents to its writer at once.
void ApplicationFocusChanged(World& world, bool focused);

}  // namespace engine
