// One text font serves every size of its style: a text drawn at a size after another size must
// come out as it did the first time, and each size must be the size asked for.
#include "engine/sdl/PictureLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

using engine::sdl::PictureLibrary;
using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr Draw(engine::ui::FontStyle style, int pixels, const char* text)
{
    TTF_Font* font = PictureLibrary::Get().TextFont(style, pixels);
    EXPECT_NE(font, nullptr) << "the font of " << pixels << " pixels";
    return {font == nullptr ? nullptr : TTF_RenderUTF8_Blended(font, text, SDL_Color{30, 20, 10, 255}),
            SDL_FreeSurface};
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b)
{
    if (a.w != b.w || a.h != b.h)
    {
        return false;
    }
    for (int y = 0; y < a.h; ++y)
    {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
        {
            return false;
        }
    }
    return true;
}

TEST(PictureLibraryTests, ATextFontTakesEachSizeAskedForAndDrawsAsItDidBefore)
{
    for (const engine::ui::FontStyle style : {engine::ui::FontStyle::Regular, engine::ui::FontStyle::Bold})
    {
        const SurfacePtr small = Draw(style, 18, "Level 12");
        const SurfacePtr large = Draw(style, 44, "Level 12");
        const SurfacePtr again = Draw(style, 18, "Level 12");
        ASSERT_TRUE(small && large && again);
        EXPECT_GT(large->h, small->h * 2) << "the larger size is drawn larger";
        EXPECT_GT(large->w, small->w * 2);
        EXPECT_TRUE(SamePixels(*small, *again)) << "the first size again draws as it did";
    }
}

} // namespace
