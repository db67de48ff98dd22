#pragma once

#include <string>

namespace engine::sdl
{

// The per-user folder for the game's saved files (~/.local/share/<org>/<app>/ on Linux),
// created when missing. Falls back to the working directory when the system gives none.
[[nodiscard]] std::string DefaultDataDirectory(const char* organisation, const char* application);

} // namespace engine::sdl
