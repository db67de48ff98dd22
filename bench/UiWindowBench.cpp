// The draw path in a real window (under a virtual display when there is no other): the runtime's
// step, the draw list, drawing only what changed into the window's pixels and sending those, at
// 60 frames a second. Each figure is the median CPU per frame of the process over a second of
// frames, beside the floor measured in the same repetition: the same window polling its events
// at the same pace and drawing nothing.
#include "bench/Figures.h"
#include "bench/PacedFrames.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using engine::GameObject;
using namespace engine::ui;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FRAMES = 60;

// A window drawn as the game's window draws: straight into its pixels, only what changed.
class WindowTarget
{
public:
    WindowTarget()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            return;
        }
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _window =
            SDL_CreateWindow("cafe bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
        _surface = _window != nullptr ? SDL_GetWindowSurface(_window) : nullptr;
        _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (_renderer != nullptr)
        {
            _ui = std::make_unique<engine::sdl::UiRenderer>(_renderer);
        }
    }
    ~WindowTarget()
    {
        _ui.reset();
        if (_renderer != nullptr)
        {
            SDL_DestroyRenderer(_renderer);
        }
        if (_window != nullptr)
        {
            SDL_DestroyWindow(_window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    [[nodiscard]] bool Ready() const { return _ui != nullptr; }

    void Draw(const DrawList& list)
    {
        const std::vector<SDL_Rect>& changed = _ui->DrawChanges(list);
        if (!changed.empty())
        {
            SDL_RenderFlush(_renderer);
            SDL_UpdateWindowSurfaceRects(_window, changed.data(), static_cast<int>(changed.size()));
        }
    }

private:
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<engine::sdl::UiRenderer> _ui;
};

// A runtime with the UI installed, on the window's screen size, and one screen canvas.
struct Stage
{
    Stage()
    {
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_DIR "/assets");
        engine::Screen::SetSize(WIDTH, HEIGHT);
        engine::ui::InstallUi(Runtime);
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        object.AddComponent<CanvasScaler>().SetReferenceResolution({WIDTH, HEIGHT});
        Root = &object;
    }

    template <class T> T& Make(GameObject& parent, engine::Vector2 position, engine::Vector2 size)
    {
        GameObject& object = GameObject::Create("Node", &parent.Transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object.AddComponent<T>();
    }

    // A grid of n cells over the screen; each an image and, with labels, a text above it.
    GameObject& Grid(int n, bool labels)
    {
        GameObject& grid = GameObject::Create("Grid", &Root->Transform());
        grid.AddComponent<RectTransform>().SetSizeDelta({WIDTH, HEIGHT});
        const int columns = static_cast<int>(std::ceil(std::sqrt(n * 16.0 / 9.0)));
        const int rows = (n + columns - 1) / columns;
        const float w = static_cast<float>(WIDTH) / static_cast<float>(columns);
        const float h = static_cast<float>(HEIGHT) / static_cast<float>(rows);
        for (int i = 0; i < n; ++i)
        {
            const float x = -WIDTH * 0.5f + (static_cast<float>(i % columns) + 0.5f) * w;
            const float y = HEIGHT * 0.5f - (static_cast<float>(i / columns) + 0.5f) * h;
            auto& image = Make<Image>(grid, {x, y}, {w - 1.0f, h - 1.0f});
            image.SetColor({0.3f + 0.5f * static_cast<float>(i % 7) / 7.0f, 0.5f, 0.4f, 1.0f});
            if (labels)
            {
                auto& text = Make<Text>(image.GameObject(), {0, 0}, {w, h});
                text.SetFontSize(std::max(6.0f, h * 0.6f));
                text.SetText(std::to_string(i % 1000));
            }
        }
        return grid;
    }

    void Frame(WindowTarget& window)
    {
        Runtime.Step(1.0f / 60.0f);
        window.Draw(UiSystem::BuildDrawList());
    }

    engine::Runtime Runtime;
    GameObject* Root = nullptr;
};

bool NeedWindow(benchmark::State& state, const WindowTarget& window)
{
    if (!window.Ready())
    {
        state.SkipWithError("no window could be opened (run under a display, e.g. xvfb-run -a)");
        return false;
    }
    return true;
}

double IdleFloor()
{
    return bench::PacedCpuPerFrameMs(FRAMES, [] {});
}

// Opens a window, builds a stage with setup (which answers the work of one frame before it is
// drawn), draws it once, then each repetition measures the idle floor and the frames. The
// target is a budget in ms, or with targetIsFloorShare a share of the floor.
void WindowFigure(benchmark::State& state, const char* name, const char* unit, double target,
                  bool targetIsFloorShare, const std::function<std::function<void()>(Stage&)>& setup)
{
    WindowTarget window;
    if (!window.Ready())
    {
        state.SkipWithError("no window could be opened (run under a display, e.g. xvfb-run -a)");
        return;
    }
    Stage stage;
    const std::function<void()> change = setup(stage);
    stage.Frame(window);
    for (auto _ : state)
    {
        const double floor = IdleFloor();
        const double cpu = bench::PacedCpuPerFrameMs(FRAMES, [&] {
            change();
            stage.Frame(window);
        });
        bench::Figure(state, name, unit, cpu, targetIsFloorShare ? target * floor : target, floor);
    }
}

void BM_UiWindowStill10000Images(benchmark::State& state)
{
    WindowFigure(state, __func__ + 3, "ms CPU per frame (target: 1.2 x the idle window)", 1.2, true,
                 [](Stage& stage) {
                     stage.Grid(10000, false);
                     return [] {};
                 });
}
BENCHMARK(BM_UiWindowStill10000Images)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_UiWindowOneMovingAmong10000Images(benchmark::State& state)
{
    WindowFigure(state, __func__ + 3, "ms CPU per frame (target: 2 ms)", 2.0, false, [](Stage& stage) {
        stage.Grid(10000, false);
        auto& coin = stage.Make<Image>(*stage.Root, {0, 0}, {40, 40});
        coin.SetSprite(Sprite::FromEmoji("🪙"));
        return [&coin, frame = 0]() mutable {
            ++frame;
            coin.Transform().SetPosition({100.0f + static_cast<float>(frame % 600) * 1.7f,
                                          200.0f + 150.0f * std::sin(static_cast<float>(frame) * 0.05f),
                                          0.0f});
        };
    });
}
BENCHMARK(BM_UiWindowOneMovingAmong10000Images)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Labelled cells scrolling by a pixel each frame: every command moves and the whole window is
// drawn again, so the frame grows with the cells; per cell it must not grow.
double ScrollingCellsPerCell(int cells, double& floor)
{
    WindowTarget window;
    if (!window.Ready())
    {
        return 0.0;
    }
    Stage stage;
    GameObject& grid = stage.Grid(cells, true);
    stage.Frame(window);
    floor = IdleFloor();
    int frame = 0;
    const double cpu = bench::PacedCpuPerFrameMs(FRAMES, [&] {
        ++frame;
        grid.Transform().SetLocalPosition({static_cast<float>(frame % 2), 0.0f, 0.0f});
        stage.Frame(window);
    });
    return cpu * 1000.0 / cells; // us per cell
}

void BM_UiWindowScrollingLabelledCells(benchmark::State& state)
{
    const int cells = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        double floor = 0.0;
        const double perCell = ScrollingCellsPerCell(cells, floor);
        if (perCell <= 0.0)
        {
            state.SkipWithError("no window could be opened (run under a display, e.g. xvfb-run -a)");
            return;
        }
        bench::Figure(state, fmt::format("UiWindowScrollingLabelledCells{}", cells),
                      "us CPU per cell per frame (the draw path per object)", perCell, 0.0,
                      floor * 1000.0 / cells);
    }
}
BENCHMARK(BM_UiWindowScrollingLabelledCells)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_UiWindowLabelledCellCost10000Over1000(benchmark::State& state)
{
    for (auto _ : state)
    {
        double floor = 0.0;
        const double small = ScrollingCellsPerCell(1000, floor);
        const double large = ScrollingCellsPerCell(10000, floor);
        if (small <= 0.0)
        {
            state.SkipWithError("no window could be opened (run under a display, e.g. xvfb-run -a)");
            return;
        }
        bench::Figure(state, __func__ + 3, "ratio of the cost per cell (1 is flat; target 1.5)",
                      large / small, 1.5);
    }
}
BENCHMARK(BM_UiWindowLabelledCellCost10000Over1000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// 256 guests seated in rows, each with an order bubble and a patience bar that runs down every
// frame, and a little bob now and then.
void BM_UiWindow256SeatedGuests(benchmark::State& state)
{
    WindowFigure(state, __func__ + 3, "ms CPU per frame (target: 4 ms)", 4.0, false, [](Stage& stage) {
        const char* faces[] = {"🧔", "👩", "👵", "👨", "🧑", "👧"};
        std::vector<Image*> bars;
        std::vector<GameObject*> guests;
        for (int i = 0; i < 256; ++i)
        {
            const float x = -WIDTH * 0.5f + 40.0f + static_cast<float>(i % 32) * 38.0f;
            const float y = HEIGHT * 0.5f - 60.0f - static_cast<float>(i / 32) * 85.0f;
            auto& guest = stage.Make<Image>(*stage.Root, {x, y}, {34, 34});
            guest.SetSprite(Sprite::FromEmoji(faces[i % 6]));
            guest.SetPreserveAspect(true);
            auto& bubble = stage.Make<Image>(guest.GameObject(), {0, 30}, {34, 24});
            bubble.SetSprite(Sprite::RoundedPanel(8));
            stage.Make<Image>(bubble.GameObject(), {0, 0}, {18, 18}).SetSprite(Sprite::FromEmoji("☕"));
            auto& back = stage.Make<Image>(guest.GameObject(), {0, -22}, {34, 6});
            back.SetColor({0.2f, 0.2f, 0.2f, 1.0f});
            auto& bar = stage.Make<Image>(back.GameObject(), {0, 0}, {34, 6});
            bar.SetType(ImageType::Filled);
            bar.SetColor({0.3f, 0.8f, 0.3f, 1.0f});
            bars.push_back(&bar);
            guests.push_back(&guest.GameObject());
        }
        return [bars, guests, frame = 0]() mutable {
            ++frame;
            for (std::size_t i = 0; i < bars.size(); ++i)
            {
                bars[i]->SetFillAmount(1.0f -
                                       static_cast<float>((frame + static_cast<int>(i) * 7) % 600) / 600.0f);
            }
            GameObject& bobbing = *guests[static_cast<std::size_t>(frame) % guests.size()];
            const engine::Vector3 at = bobbing.Transform().LocalPosition();
            bobbing.Transform().SetLocalPosition({at.x, at.y + (frame % 2 == 0 ? 2.0f : -2.0f), at.z});
        };
    });
}
BENCHMARK(BM_UiWindow256SeatedGuests)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The heap in use: small blocks and the large ones the allocator maps on their own.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What one UI object (an image on a rectangle) costs in memory once drawn: the heap's growth
// over 10,000 of them and a frame of them, per object.
void BM_UiBytesPerDrawnImage(benchmark::State& state)
{
    WindowTarget window;
    if (!NeedWindow(state, window))
    {
        return;
    }
    for (auto _ : state)
    {
        Stage stage;
        stage.Frame(window);
        const std::size_t before = HeapInUse();
        stage.Grid(10000, false);
        stage.Frame(window);
        stage.Frame(window);
        const std::size_t after = HeapInUse();
        bench::Figure(state, __func__ + 3, "bytes per UI object",
                      static_cast<double>(after - before) / 10000.0, 1024.0);
    }
}
BENCHMARK(BM_UiBytesPerDrawnImage)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
