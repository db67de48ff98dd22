// Rounded panels are drawn from a surface whose corners are weighed by how much of each pixel
// lies inside the curve. Only the pixels the curve crosses are weighed with a root; every pixel
// must still come out as the plain weighing of its distance gives it.
#include "engine/sdl/Pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

// The weighing of one pixel as a plain formula: the coverage of the pixel by the rounded
// rectangle, as alpha (no radius: a plain rectangle).
Uint32 Expected(int x, int y, int width, int height, float radius, SDL_Color tint)
{
    radius = std::min({radius, width * 0.5f, height * 0.5f});
    const Uint32 rgb = (Uint32{tint.r} << 16) | (Uint32{tint.g} << 8) | Uint32{tint.b};
    if (radius <= 0.0f)
    {
        return (Uint32{tint.a} << 24) | rgb;
    }
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
    const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
    const float coverage = std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
    return (static_cast<Uint32>(std::lround(coverage * static_cast<float>(tint.a))) << 24) | rgb;
}

TEST(RoundedSurfaceTests, EveryPixelIsWeighedByTheCurveAsThePlainFormulaGivesIt)
{
    struct Case
    {
        int Width;
        int Height;
        float Radius;
    };
    const Case cases[] = {{40, 30, 8.0f},  {64, 64, 32.0f}, {90, 20, 12.5f}, {17, 53, 6.3f},
                          {5, 5, 0.7f},    {120, 80, 0.0f}, {33, 33, 16.5f}, {200, 60, 29.0f},
                          {11, 9, 100.0f}, {48, 48, 23.75f}};
    for (const Case& c : cases)
    {
        for (const SDL_Color tint : {SDL_Color{250, 240, 230, 255}, SDL_Color{20, 40, 60, 140}})
        {
            const engine::sdl::pixels::SurfacePtr surface =
                engine::sdl::pixels::RoundedSurface(c.Width, c.Height, c.Radius, tint);
            ASSERT_TRUE(surface);
            int different = 0;
            for (int y = 0; y < c.Height; ++y)
            {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                                  y * surface->pitch);
                for (int x = 0; x < c.Width; ++x)
                {
                    different += row[x] != Expected(x, y, c.Width, c.Height, c.Radius, tint) ? 1 : 0;
                }
            }
            EXPECT_EQ(different, 0) << c.Width << "x" << c.Height << " radius " << c.Radius << " alpha "
                                    << int{tint.a};
        }
    }
}

} // namespace
