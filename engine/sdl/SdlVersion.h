#pragma once

#include <string>

namespace engine::sdl
{

// The version of the SDL2 library the backend runs on, for --version.
[[nodiscard]] std::string SdlVersion();

} // namespace engine::sdl
