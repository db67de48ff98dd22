#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::sdl
{

// The per-user folder for the game's saved files: <org>/<app> in XDG_DATA_HOME when that is an
// absolute path, otherwise in ~/.local/share. Empty when the system names none (neither is set
// to an absolute path). The folder is not made here.
[[nodiscard]] std::string DefaultDataDirectory(const char* organisation, const char* application);

// The folder of the running executable (the links to it followed), or nullopt when the system
// does not tell.
[[nodiscard]] std::optional<std::string> ExecutableDirectory();

// The first of the candidate folders, each relative to the executable's folder, that holds an
// assets catalog (catalog.json); nullopt when none does. This is how the program finds its own
// assets wherever it was installed or moved to.
[[nodiscard]] std::optional<std::string> FindBesideExecutable(const std::vector<std::string>& candidates);

} // namespace engine::sdl
