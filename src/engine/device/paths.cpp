/*
 * Asks SDL for the game's save folder, copies the path before freeing SDL's buffer, and throws
 * with SDL's reason on failure.
 */
#include "engine/device/paths.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace engine {

std::string UserDataFolder(std::string_view game) {
    char* path = SDL_GetPrefPath("qel", std::string(game).c_str());
    if (!path) throw std::runtime_error(fmt::format("no folder for saves: {}", SDL_GetError()));
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace engine
