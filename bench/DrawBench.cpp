/*
 * Times the software drawing of one made-up café screen in two ways: all of it each frame, and
 * through the call that draws what changed. CafeScreen builds the same sequence of draw commands
 * for any input, with the coin and the level timer as the moving parts, and a Target holds the
 * off-screen surface they are drawn to. Both benchmarks draw once before timing, build each list
 * outside their own clock, and hand the median frame to bench::Figure.
 */
#include "bench/Figures.h"
#include "engine/sdl/UiRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace engine::ui;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// Makes a distinct fake address to identify a command's source: 3 becomes address 768. No Graphic
// exists there, so the pointer must not be dereferenced.
const Graphic* Id(std::uintptr_t n) { return reinterpret_cast<const Graphic*>(n * 256); }

DrawCommand Picture(std::uintptr_t id, ScreenRect rect, Sprite sprite, Color tint = Color::White())
{
    DrawCommand c;
    c.Source = Id(id);
    c.Rect = rect;
    c.Tint = tint;
    c.Picture = std::move(sprite);
    return c;
}

DrawCommand Words(std::uintptr_t id, ScreenRect rect, std::string text)
{
    DrawCommand c;
    c.What = DrawCommand::Kind::Text;
    c.Source = Id(id);
    c.Rect = rect;
    c.Tint = {0.3f, 0.2f, 0.1f, 1.0f};
    c.String = std::move(text);
    c.FontSize = 22.0f;
    return c;
}

// A café screen like the Play scene mid-level: a wall, a counter, a shelf of 8 producers with
// captions, 3 containers, 6 seated guests with order bubbles, the HUD with its pills and level
// timer, and a coin in flight at a point of its path.
DrawList CafeScreen(float coinAt, float timerLeft)
{
    DrawList list;
    list.Width = WIDTH;
    list.Height = HEIGHT;
    // Ids are counted in a fixed order, 1 to 57, so an element has the same Source in one frame's
    // list as in the next. A command added under a condition would shift the ids of those after
    // it.
    std::uintptr_t id = 1;
    list.Commands.push_back(
        Picture(id++, {0, 0, 1280, 380}, Sprite::RoundedPanel(0.0f), {0.95f, 0.9f, 0.82f, 1}));
    list.Commands.push_back(
        Picture(id++, {0, 380, 1280, 90}, Sprite::RoundedPanel(6.0f), {0.55f, 0.35f, 0.2f, 1}));
    list.Commands.push_back(
        Picture(id++, {20, 480, 1240, 220}, Sprite::RoundedPanel(16.0f), {0.4f, 0.3f, 0.25f, 1}));
    const char* glyphs[] = {"☕", "🥛", "🍯", "🥐", "🍰", "🧋", "🍪", "🧁"};
    for (int i = 0; i < 8; ++i)
    {
        const float x = 40.0f + static_cast<float>(i) * 150.0f;
        list.Commands.push_back(
            Picture(id++, {x, 495, 130, 190}, Sprite::RoundedPanel(12.0f), {1, 1, 1, 0.25f}));
        list.Commands.push_back(Picture(id++, {x + 25, 510, 80, 80}, Sprite::FromEmoji(glyphs[i])));
        list.Commands.push_back(
            Words(id++, {x, 640, 130, 30}, std::string("Producer ") + std::to_string(i + 1)));
    }
    for (int i = 0; i < 3; ++i)
    {
        list.Commands.push_back(Picture(id++, {260.0f + static_cast<float>(i) * 280.0f, 390, 220, 70},
                                        Sprite::RoundedPanel(14.0f)));
    }
    const char* guests[] = {"🧔", "👩", "👵", "👨", "🧑", "👧"};
    for (int i = 0; i < 6; ++i)
    {
        const float x = 60.0f + static_cast<float>(i) * 200.0f;
        list.Commands.push_back(Picture(id++, {x, 200, 110, 110}, Sprite::FromEmoji(guests[i])));
        list.Commands.push_back(Picture(id++, {x + 60, 150, 100, 60}, Sprite::RoundedPanel(20.0f)));
        list.Commands.push_back(Picture(id++, {x + 85, 160, 40, 40}, Sprite::FromEmoji(glyphs[i])));
    }
    for (int i = 0; i < 3; ++i)
    {
        const float x = 20.0f + static_cast<float>(i) * 150.0f;
        list.Commands.push_back(
            Picture(id++, {x, 15, 130, 50}, Sprite::RoundedPanel(25.0f), {0.3f, 0.2f, 0.15f, 0.9f}));
        list.Commands.push_back(Words(id++, {x + 40, 15, 90, 50}, std::to_string(10 * i + 6)));
    }
    DrawCommand timer = Picture(id++, {1180, 15, 50, 50}, Sprite::RoundedPanel(25.0f), {0.4f, 0.8f, 0.4f, 1});
    timer.Type = ImageType::Filled;
    timer.Fill = FillMethod::Radial360;
    // The ring shrinks with each step of timerLeft, while the text below is cut to whole seconds
    // of 90: 0.5 gives 45, and 0.499 gives 44.
    timer.FillAmount = timerLeft;
    list.Commands.push_back(timer);
    list.Commands.push_back(
        Words(id++, {1100, 15, 70, 50}, std::to_string(static_cast<int>(timerLeft * 90))));
    // A straight flight up and to the right: 0 puts the coin at (300, 400), 0.5 at (550, 220).
    list.Commands.push_back(
        Picture(id++, {300 + coinAt * 500, 400 - coinAt * 360, 40, 40}, Sprite::FromEmoji("🪙")));
    return list;
}

// Members are built in this order and destroyed in reverse, which the raw pointers between them
// need: the renderer draws into the surface and Ui uses the renderer, so each must go before what
// it uses.
struct Target
{
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Surface{
        SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> Renderer{SDL_CreateSoftwareRenderer(Surface.get()),
                                                                    SDL_DestroyRenderer};
    engine::sdl::UiRenderer Ui{Renderer.get()};
};

// The whole café screen drawn every frame in software, pictures already baked.
void BM_DrawWholeCafeScreen1280x720(benchmark::State& state)
{
    Target target;
    target.Ui.Draw(CafeScreen(0.0f, 0.5f));
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state)
    {
        const DrawList list = CafeScreen(static_cast<float>(frame % 60) / 60.0f, 0.5f);
        const double start = bench::Now();
        target.Ui.Draw(list);
        // SDL may queue draw calls; the flush makes it carry them out before the clock is read, so
        // the pixel work is counted.
        SDL_RenderFlush(target.Renderer.get());
        frames.push_back((bench::Now() - start) * 1000.0);
        ++frame;
    }
    // Adding 3 to __func__ skips the "BM_" of the function's name.
    bench::Figure(state, __func__ + 3, "ms per frame (budget: the frame)", bench::Median(frames),
                  bench::FRAME_BUDGET_MS);
}
BENCHMARK(BM_DrawWholeCafeScreen1280x720)->Iterations(120)->Unit(benchmark::kMillisecond);

// The same screen with a coin in flight and the level timer running: only the changes drawn.
void BM_DrawCafeScreenChanges1280x720(benchmark::State& state)
{
    Target target;
    (void)target.Ui.DrawChanges(CafeScreen(0.0f, 1.0f));
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state)
    {
        // Over 600 frames the coin flies ten times and the timer runs down once. Frame 0 repeats
        // the list already drawn, and at frame 60 the coin jumps from the end of its path back to
        // the start.
        const DrawList list = CafeScreen(static_cast<float>(frame % 60) / 60.0f,
                                         1.0f - static_cast<float>(frame % 600) / 600.0f);
        const double start = bench::Now();
        (void)target.Ui.DrawChanges(list);
        SDL_RenderFlush(target.Renderer.get());
        frames.push_back((bench::Now() - start) * 1000.0);
        ++frame;
    }
    bench::Figure(state, __func__ + 3, "ms per frame (target: 2 ms of CPU)", bench::Median(frames), 2.0);
}
BENCHMARK(BM_DrawCafeScreenChanges1280x720)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
