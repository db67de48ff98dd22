/*
 * Formats the running SDL library's version, which can differ from the headers compiled against.
 */
#include "engine/sdl/SdlVersion.h"

#include <SDL.h>

#include <fmt/format.h>

namespace engine::sdl
{

std::string SdlVersion()
{
    SDL_version version;
    SDL_GetVersion(&version);
    return fmt::format("SDL {}.{}.{}", version.major, version.minor, version.patch);
}

} // namespace engine::sdl
