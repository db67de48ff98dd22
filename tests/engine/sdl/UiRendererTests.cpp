#include "engine/sdl/UiRenderer.h"

#include "engine/sdl/TextureCache.h"
#include "support/SurfacePixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::sdl::UiRenderer;
using namespace engine::ui;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;

const Graphic* Id(std::uintptr_t n) { return reinterpret_cast<const Graphic*>(n * 64); }

DrawCommand Panel(std::uintptr_t id, ScreenRect rect, Color tint, float radius = 8.0f)
{
    DrawCommand c;
    c.Source = Id(id);
    c.Rect = rect;
    c.Tint = tint;
    c.Picture = radius > 0.0f ? Sprite::RoundedPanel(radius) : Sprite();
    return c;
}

DrawCommand Words(std::uintptr_t id, ScreenRect rect, std::string text)
{
    DrawCommand c;
    c.What = DrawCommand::Kind::Text;
    c.Source = Id(id);
    c.Rect = rect;
    c.Tint = {0.2f, 0.1f, 0.0f, 1.0f};
    c.String = std::move(text);
    c.FontSize = 18.0f;
    return c;
}

DrawList Scene()
{
    DrawList list;
    list.Width = WIDTH;
    list.Height = HEIGHT;
    list.Commands.push_back(Panel(1, {10, 10, 300, 80}, {1.0f, 0.9f, 0.8f, 1.0f}));
    list.Commands.push_back(Panel(2, {20, 20, 60, 60}, {0.3f, 0.6f, 0.3f, 0.7f}, 0.0f));
    DrawCommand pie = Panel(3, {100, 20, 60, 60}, {0.4f, 0.8f, 0.4f, 1.0f}, 0.0f);
    pie.Type = ImageType::Filled;
    pie.Fill = FillMethod::Radial360;
    pie.FillAmount = 0.4f;
    list.Commands.push_back(pie);
    DrawCommand bar = Panel(4, {20, 120, 200, 20}, {0.9f, 0.6f, 0.2f, 1.0f}, 10.0f);
    bar.Type = ImageType::Filled;
    bar.Fill = FillMethod::Horizontal;
    bar.FillAmount = 0.5f;
    list.Commands.push_back(bar);
    list.Commands.push_back(Words(5, {180, 20, 120, 60}, "120 coins"));
    list.Commands.push_back(Panel(6, {150, 100, 120, 80}, {0.2f, 0.2f, 0.5f, 0.5f}, 12.0f));
    return list;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;

struct Target
{
    SurfacePtr Surface{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface};
    RendererPtr Renderer{SDL_CreateSoftwareRenderer(Surface.get()), SDL_DestroyRenderer};
    std::unique_ptr<UiRenderer> Ui = std::make_unique<UiRenderer>(Renderer.get());

    void Flush() { SDL_RenderFlush(Renderer.get()); }
};

// The pixels in which two targets differ, in colour: the target keeps no alpha.
int Differences(SDL_Surface* a, SDL_Surface* b) { return support::DifferentPixels(*a, *b, 0x00FFFFFFu); }

struct Change
{
    const char* Name;
    std::function<void(DrawList&)> Apply;
};

// Drawing only the changes over the previous picture gives the picture that drawing the new
// list whole gives, for every kind of change.
TEST(UiRendererTests, DrawingOnlyTheChangesGivesTheWholePicture)
{
    const std::vector<Change> changes = {
        {"a panel moves", [](DrawList& l) { l.Commands[1].Rect.X += 37; }},
        {"a tint changes",
         [](DrawList& l) {
             l.Commands[5].Tint = {0.8f, 0.1f, 0.1f, 0.9f};
         }},
        {"a radial fill advances", [](DrawList& l) { l.Commands[2].FillAmount = 0.55f; }},
        {"a bar fills", [](DrawList& l) { l.Commands[3].FillAmount = 0.8f; }},
        {"a text changes", [](DrawList& l) { l.Commands[4].String = "121 coins"; }},
        {"a graphic goes", [](DrawList& l) { l.Commands.erase(l.Commands.begin() + 1); }},
        {"a graphic comes",
         [](DrawList& l) {
             l.Commands.insert(l.Commands.begin() + 2, Panel(9, {60, 40, 90, 90}, {1, 0, 0, 0.5f}));
         }},
        {"two overlapping graphics swap order", [](DrawList& l) { std::swap(l.Commands[3], l.Commands[5]); }},
        {"the background changes",
         [](DrawList& l) {
             l.Background = {0.1f, 0.1f, 0.1f, 1.0f};
         }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.Name);
        DrawList after = Scene();
        change.Apply(after);
        Target step;
        (void)step.Ui->DrawChanges(Scene());
        const std::vector<SDL_Rect> changed = step.Ui->DrawChanges(after);
        step.Flush();
        Target whole;
        whole.Ui->Draw(after);
        whole.Flush();
        EXPECT_FALSE(changed.empty());
        EXPECT_EQ(Differences(step.Surface.get(), whole.Surface.get()), 0);
    }
}

// A backdrop that paints over the whole screen stands in for clearing it; one that leaves a
// strip uncovered, or lets the background through, does not, whether the whole screen or only a
// change is drawn over what an earlier screen left.
TEST(UiRendererTests, OnlyABackdropThatHidesTheWholeBackgroundStandsInForClearingIt)
{
    struct Backdrop
    {
        const char* Name;
        ScreenRect Rect;
        float Alpha;
        float Radius = 0.0f;
        const char* Emoji = nullptr;
    };
    const Backdrop backdrops[] = {
        {"opaque, over all", {0, 0, WIDTH, HEIGHT}, 1.0f},
        {"opaque, short of the last column", {0, 0, WIDTH - 1, HEIGHT}, 1.0f},
        {"opaque, short of the last row", {0, 0, WIDTH, HEIGHT - 1}, 1.0f},
        {"see-through, over all", {0, 0, WIDTH, HEIGHT}, 0.5f},
        {"rounded, over all but its corners", {0, 0, WIDTH, HEIGHT}, 1.0f, 40.0f},
        {"a picture with see-through pixels", {0, 0, WIDTH, HEIGHT}, 1.0f, 0.0f, "☕"}};
    for (const Backdrop& backdrop : backdrops)
    {
        SCOPED_TRACE(backdrop.Name);
        DrawList screen = Scene();
        screen.Background = {0.1f, 0.3f, 0.9f, 1.0f};
        DrawCommand back = Panel(20, backdrop.Rect, {0.95f, 0.9f, 0.8f, backdrop.Alpha}, backdrop.Radius);
        if (backdrop.Emoji != nullptr)
        {
            back.Picture = Sprite::FromEmoji(backdrop.Emoji);
            back.Tint = {1.0f, 1.0f, 1.0f, 1.0f};
        }
        screen.Commands.insert(screen.Commands.begin(), back);
        screen.Commands.push_back(
            Panel(21, {WIDTH - 30, HEIGHT - 30, 30, 30}, {0.2f, 0.8f, 0.2f, 0.6f}, 0.0f));
        // What an earlier screen left: red all over.
        DrawList earlier;
        earlier.Width = WIDTH;
        earlier.Height = HEIGHT;
        earlier.Commands.push_back(Panel(30, {0, 0, WIDTH, HEIGHT}, {1.0f, 0.0f, 0.0f, 1.0f}, 0.0f));
        Target step;
        (void)step.Ui->DrawChanges(earlier);
        (void)step.Ui->DrawChanges(screen);
        step.Flush();
        Target whole;
        whole.Ui->Draw(screen);
        whole.Flush();
        EXPECT_EQ(Differences(step.Surface.get(), whole.Surface.get()), 0) << "the whole screen drawn anew";
        // A change in the corner, drawn alone.
        DrawList changed = screen;
        changed.Commands.back().Tint = {0.9f, 0.2f, 0.6f, 0.3f};
        ASSERT_FALSE(step.Ui->DrawChanges(changed).empty());
        step.Flush();
        Target wholeChanged;
        wholeChanged.Ui->Draw(changed);
        wholeChanged.Flush();
        EXPECT_EQ(Differences(step.Surface.get(), wholeChanged.Surface.get()), 0) << "only the change drawn";
    }
}

TEST(UiRendererTests, AnUnchangedListDrawsNothingAndASmallChangeDrawsLittle)
{
    Target target;
    const auto& first = target.Ui->DrawChanges(Scene());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].w * first[0].h, WIDTH * HEIGHT);
    EXPECT_TRUE(target.Ui->DrawChanges(Scene()).empty());
    DrawList after = Scene();
    after.Commands[2].FillAmount = 0.45f;
    const auto& changed = target.Ui->DrawChanges(after);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_LE(changed[0].w * changed[0].h, 60 * 60);
}

TEST(UiRendererTests, TheTextureCacheLetsTheLeastRecentlyUsedGo)
{
    engine::sdl::TextureCache cache(3, 1u << 20);
    bool found = false;
    for (const char* key : {"a", "b", "c"})
    {
        cache.Keep(key, nullptr);
    }
    cache.BeginFrame(true);
    (void)cache.Find("a", found); // "b" is now the oldest
    cache.Keep("d", nullptr);
    EXPECT_EQ(cache.Size(), 3u);
    (void)cache.Find("b", found);
    EXPECT_FALSE(found);
    for (const char* key : {"a", "c", "d"})
    {
        (void)cache.Find(key, found);
        EXPECT_TRUE(found) << key;
    }
}

TEST(UiRendererTests, TheTextureCacheKeepsAllThatOneFrameUses)
{
    // A frame that shows more texts than the cache holds must not push out what it drew a
    // moment before: the next frame would bake them all again, and the one after.
    engine::sdl::TextureCache cache(2, 1u << 20);
    bool found = false;
    cache.BeginFrame(true);
    for (const char* key : {"a", "b", "c", "d"})
    {
        cache.Keep(key, nullptr);
    }
    EXPECT_EQ(cache.Size(), 4u);
    cache.BeginFrame(true);
    for (const char* key : {"a", "b", "c", "d"})
    {
        (void)cache.Find(key, found);
        EXPECT_TRUE(found) << key;
    }
    // A frame that draws only what changed may still show them all: they stay.
    cache.BeginFrame(false);
    cache.Keep("e", nullptr);
    EXPECT_EQ(cache.Size(), 5u);
    // Once a whole frame no longer uses them, the extra entries go as new ones come.
    cache.BeginFrame(true);
    cache.Keep("f", nullptr);
    EXPECT_EQ(cache.Size(), 2u);
}

} // namespace
