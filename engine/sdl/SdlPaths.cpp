#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

#include <filesystem>

namespace engine::sdl
{

std::string DefaultDataDirectory(const char* organisation, const char* application)
{
    char* path = SDL_GetPrefPath(organisation, application);
    if (path == nullptr)
    {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/')
    {
        result.pop_back();
    }
    return result;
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
        const std::filesystem::path folder = (std::filesystem::path(*directory) / candidate).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / "catalog.json", error))
        {
            return folder.string();
        }
    }
    return std::nullopt;
}

} // namespace engine::sdl
