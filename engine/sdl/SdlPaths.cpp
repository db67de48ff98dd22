#include "engine/sdl/SdlPaths.h"

#include <SDL.h>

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

} // namespace engine::sdl
