#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine::sdl
{

std::string DefaultDataDirectory(const char* organisation, const char* application)
{
    // The base directory rules: XDG_DATA_HOME when it is set to an absolute path (an empty one
    // counts as unset, a relative one is ignored, so that neither puts the saves at the root
    // of the file system or wherever the program was started), otherwise ~/.local/share.
    std::filesystem::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute())
    {
        base = dataHome;
    }
    else if (home != nullptr && std::filesystem::path(home).is_absolute())
    {
        base = std::filesystem::path(home) / ".local" / "share";
    }
    else
    {
        return {};
    }
    return (base / organisation / application).lexically_normal().string();
}

std::optional<std::string> ExecutableDirectory()
{
    char* base = SDL_GetBasePath();
    if (base == nullptr)
    {
        return std::nullopt;
    }
    std::string result(base);
    SDL_free(base);
    return result;
}

std::optional<std::string> FindBesideExecutable(const std::vector<std::string>& candidates)
{
    const auto directory = ExecutableDirectory();
    if (!directory)
    {
        return std::nullopt;
    }
    for (const auto& candidate : candidates)
    {
        const std::filesystem::path folder =
            (std::filesystem::path(*directory) / candidate).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / "catalog.json", error))
        {
            return folder.string();
        }
    }
    return std::nullopt;
}

} // namespace engine::sdl
