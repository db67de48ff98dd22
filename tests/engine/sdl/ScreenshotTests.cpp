/*
 * Builds small UI scenes, writes them to a PNG with WriteScreenshot, loads the file again and
 * checks single pixels. The fixture sets the screen to 640 by 360, so the centre of a canvas falls
 * on pixel (320, 180) and every checked position follows from that. Objects are created in the
 * fixture's runtime, which must have the UI installed first. The screen size is shared state, so
 * the fixture puts it back after each test.
 */
#include "engine/sdl/Screenshot.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{

using namespace engine::ui;

struct Rgb
{
    int R, G, B;
};

// Reads one pixel in a known layout whatever format the PNG was loaded in. The surface must not be
// null and the position must lie inside it, as neither is checked here.
Rgb PixelAt(SDL_Surface* surface, int x, int y)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The pitch is in bytes and may include padding, so it is divided by 4 to step over rows of
    // 32-bit pixels.
    const Uint32 pixel = static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
    SDL_FreeSurface(argb);
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

class ScreenshotTests : public ::testing::Test
{
protected:
    ScreenshotTests()
    {
        // Set before a test builds its scene, since the pixel positions below hold for this size
        // only.
        engine::Screen::SetSize(640, 360);
        InstallUi(Runtime);
    }
    ~ScreenshotTests() override
    {
        engine::Screen::SetSize(1920, 1080);
        // Removing a file that was never written is no error, so this also suits the test whose
        // screenshot goes elsewhere.
        std::filesystem::remove(Path);
    }

    // Adds an image under the parent. The position is the offset of its centre from the parent's
    // centre, with y pointing up: (0, 120) on this screen is pixel (320, 60).
    Image& Add(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size)
    {
        engine::GameObject& object = engine::GameObject::Create("Item", &parent.Transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object.AddComponent<Image>();
    }

    engine::Runtime Runtime;
    // One file per test and process: tests run in parallel.
    std::string Path =
        (std::filesystem::temp_directory_path() /
         ("cafe-screenshot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
          "-" + std::to_string(::getpid()) + ".png"))
            .string();
};

TEST_F(ScreenshotTests, CanvasesAreDrawnByOrderIntoAPngWithoutADisplay)
{
    engine::GameObject& back = engine::GameObject::Create("Back");
    back.AddComponent<RectTransform>();
    back.AddComponent<Canvas>().SetSortingOrder(1);
    engine::GameObject& front = engine::GameObject::Create("Front");
    front.AddComponent<RectTransform>();
    front.AddComponent<Canvas>().SetSortingOrder(2);
    // The front image is added before the back one at the same place, so the order of adding
    // images cannot be what puts blue on top.
    Add(front, {-100.0f, 0.0f}, {100.0f, 100.0f}).SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    Add(back, {-100.0f, 0.0f}, {100.0f, 100.0f}).SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Image& half = Add(back, {100.0f, 0.0f}, {100.0f, 100.0f});
    half.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    half.SetType(ImageType::Filled);
    // The image is centred on x 420 and spans 370 to 470, so half a fill ends at 420. The pixel at
    // 390 lies inside it and the one at 440 outside.
    half.SetFillAmount(0.5f);
    Add(back, {0.0f, 120.0f}, {80.0f, 80.0f}).SetSprite(Sprite::FromEmoji("☕"));

    ASSERT_EQ(engine::sdl::WriteScreenshot(Path), "");
    SDL_Surface* shot = IMG_Load(Path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 360);
    const Rgb covered = PixelAt(shot, 220, 180);
    EXPECT_EQ(covered.B, 255) << "the canvas with the higher sorting order is drawn on top";
    EXPECT_EQ(covered.R, 0);
    const Rgb filled = PixelAt(shot, 390, 180);
    const Rgb empty = PixelAt(shot, 440, 180);
    EXPECT_EQ(filled.G, 255) << "the left half of a horizontally filled image shows";
    EXPECT_NE(empty.G, 255) << "its right half does not";
    // The centre of the emoji, compared with a corner that no image covers, since the exact
    // colours depend on the font.
    const Rgb cup = PixelAt(shot, 320, 60);
    const Rgb background = PixelAt(shot, 5, 5);
    EXPECT_FALSE(cup.R == background.R && cup.G == background.G && cup.B == background.B)
        << "the emoji sprite should have been drawn";
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTests, ATextInABoxWiderThanAnyWrapWidthStaysOnOneLine)
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    engine::GameObject& label = engine::GameObject::Create("Label", &canvas.Transform());
    // This width is far above the largest 32-bit integer, about 2.1 thousand million, so it cannot
    // be carried over unchanged as a whole number of pixels to wrap at.
    label.AddComponent<RectTransform>().SetSizeDelta({1.0e12f, 100.0f});
    Text& text = label.AddComponent<Text>();
    text.SetText("MMMMMMMMMMMM");
    text.SetFontSize(40.0f);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});

    ASSERT_EQ(engine::sdl::WriteScreenshot(Path), "");
    SDL_Surface* shot = IMG_Load(Path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // Looks for bright text 100 to 170 pixels left of the centre. One line of twelve wide letters
    // reaches that far, while letters broken onto lines of their own would stay in a narrow column
    // near x 320.
    bool inkLeftOfCentre = false;
    for (int x = 150; x < 220 && !inkLeftOfCentre; ++x)
    {
        for (int y = 160; y < 200 && !inkLeftOfCentre; ++y)
        {
            // Each call converts the whole surface, so both loops stop at the first bright pixel.
            inkLeftOfCentre = PixelAt(shot, x, y).R > 200;
        }
    }
    EXPECT_TRUE(inkLeftOfCentre) << "the twelve letters should run along one line through the centre";
    SDL_FreeSurface(shot);
}

// The folder does not exist, so writing fails, and the returned message must name the path for the
// user to find the cause.
TEST_F(ScreenshotTests, AnUnwritablePathIsReportedWithIt)
{
    const std::string error = engine::sdl::WriteScreenshot("/no/such/folder/shot.png");
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
}

} // namespace
