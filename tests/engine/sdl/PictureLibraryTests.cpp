// One text font serves every size of its style: a text drawn at a size after another size must
// come out as it did the first time, and each size must be the size asked for.
#include "engine/sdl/PictureLibrary.h"
#include "support/SurfacePixels.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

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
        EXPECT_EQ(support::DifferentPixels(*small, *again), 0) << "the first size again draws as it did";
    }
}

} // namespace
