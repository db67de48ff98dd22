// The window blends its translucent panels itself; each pixel must come out as SDL's own blended
// fill makes it, in both window pixel formats, at every alpha, on every edge of the rectangle.
#include "engine/sdl/Pixels.h"
#include "support/SurfacePixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace
{

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Fills a 37 by 23 surface with random 32-bit values, the top byte included. The same seed gives
// the same picture, which is how a test gets two equal backgrounds.
SurfacePtr Noise(Uint32 format, unsigned seed)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format), SDL_FreeSurface);
    std::mt19937 random(seed);
    for (int y = 0; y < surface->h; ++y)
    {
        // Rows are found through pitch, which counts bytes and may exceed the 148 bytes that 37
        // pixels take.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
        {
            row[x] = static_cast<Uint32>(random());
        }
    }
    return surface;
}

TEST(BlendFillTests, GivesSdlsBlendedFillPixelForPixel)
{
    // The third and fourth rectangles hang over the edges: {-5, 20, 12, 9} leaves 7 by 3 pixels
    // inside the surface and {30, -4, 20, 8} leaves 7 by 4.
    const SDL_Rect rects[] = {{3, 2, 29, 17}, {0, 0, 37, 23}, {-5, 20, 12, 9}, {30, -4, 20, 8}, {5, 5, 1, 1}};
    const SDL_Color colours[] = {
        {200, 100, 50, 77}, {0, 0, 0, 0}, {255, 255, 255, 1}, {12, 240, 99, 128}, {40, 20, 10, 254}};
    unsigned seed = 1;
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
    {
        for (const SDL_Rect& rect : rects)
        {
            for (const SDL_Color& colour : colours)
            {
                SurfacePtr ours = Noise(format, seed);
                // The seed moves on only after the second surface, so both start equal and the
                // next pair gets another background.
                SurfacePtr sdls = Noise(format, seed++);
                ASSERT_TRUE(engine::sdl::pixels::BlendFill(ours.get(), rect, colour));
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
                SDL_RenderFillRect(renderer, &rect);
                // Drawing may be queued, so it is flushed into the surface before the pixels are
                // compared.
                SDL_RenderFlush(renderer);
                SDL_DestroyRenderer(renderer);
                EXPECT_EQ(support::DifferentPixels(*ours, *sdls), 0)
                    << SDL_GetPixelFormatName(format) << " rect " << rect.x << "," << rect.y << " " << rect.w
                    << "x" << rect.h << " alpha " << int{colour.a};
            }
        }
    }
}

TEST(BlendFillTests, LeavesOtherPixelFormatsToSdl)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface);
    // A 16-bit surface is refused with false, which tells the caller to let SDL do the fill.
    EXPECT_FALSE(engine::sdl::pixels::BlendFill(surface.get(), {0, 0, 8, 8}, {1, 2, 3, 4}));
}

} // namespace
