#pragma once

#include <string>

namespace engine::sdl
{

// Draws every canvas of the loaded scenes, as the window would show them at the current screen
// size, into a PNG at path (an uncompressed BMP when path ends in ".bmp", which a tool reads
// without decoding), without a display. Answers an error text, empty on success (the shape the
// script driver's screenshot step wants).
[[nodiscard]] std::string WriteScreenshot(const std::string& path);

} // namespace engine::sdl
