#pragma once

#include <string>

namespace engine::sdl
{

// The per-user folder for the game's saved files (~/.local/share/<org>/<app>/ on Linux),
// created when missing. Empty when the system names none (neither XDG_DATA_HOME nor HOME).
[[nodiscard]] std::string DefaultDataDirectory(const char* organisation, const char* application);

} // namespace engine::sdl
