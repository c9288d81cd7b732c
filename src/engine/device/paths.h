// Where a game keeps its saves.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The user's data folder for one game, made if missing: ~/.local/share/qel/GAME/ on Linux.
std::string UserDataFolder(std::string_view game);

}  // namespace engine
