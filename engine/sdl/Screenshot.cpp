/*
 * Draws the current UI into a surface in memory through a software renderer and saves that
 * surface. Each step that can fail returns its error text at once, and the smart pointers release
 * what was made so far. The surface is declared before the renderer that draws into it, so it is
 * destroyed after it.
 */
#include "engine/sdl/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <memory>

namespace engine::sdl
{

std::string WriteScreenshot(const std::string& path)
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface)
    {
        return fmt::format("cannot make a {}x{} picture: {}", width, height, SDL_GetError());
    }
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer);
    if (!renderer)
    {
        return fmt::format("cannot draw into a picture: {}", SDL_GetError());
    }
    {
        UiRenderer ui(renderer.get(), surface.get());
        ui.Draw(ui::UiSystem::BuildDrawList());
    }
    // SDL may still hold queued drawing; presenting carries it out, so the pixels are complete
    // before saving.
    SDL_RenderPresent(renderer.get());
    // The length test keeps size() - 4 from wrapping on short paths.
    const bool bitmap = path.size() >= 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    if (bitmap ? SDL_SaveBMP(surface.get(), path.c_str()) != 0
               : IMG_SavePNG(surface.get(), path.c_str()) != 0)
    {
        return fmt::format("cannot write the screenshot '{}': {}", path,
                           bitmap ? SDL_GetError() : IMG_GetError());
    }
    return {};
}

} // namespace engine::sdl
