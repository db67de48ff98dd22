#include "bench/Figures.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Headless frames (the runtime's step: layout, input, updates) of one screen canvas with n
// images in rows of panels, as a long list or a shop would have them. Answers the median frame
// in seconds.
double MedianHeadlessFrame(int images, int frames)
{
    engine::assets::AssetCatalog::Use(CAFE_SOURCE_DIR "/assets");
    engine::Runtime runtime;
    engine::Screen::SetSize(1280, 720);
    engine::ui::InstallUi(runtime);
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::CanvasScaler>();
    for (int row = 0; row < images / 10; ++row)
    {
        engine::GameObject& panel = engine::GameObject::Create("Row", &canvas.Transform());
        auto& rect = panel.AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({1200.0f, 60.0f});
        panel.AddComponent<engine::ui::Image>();
        for (int i = 1; i < 10; ++i)
        {
            engine::GameObject& image = engine::GameObject::Create("Icon", &panel.Transform());
            image.AddComponent<engine::ui::RectTransform>().SetSizeDelta({50.0f, 50.0f});
            image.AddComponent<engine::ui::Image>();
        }
    }
    runtime.Step(1.0f / 60.0f);
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i)
    {
        const double start = bench::Now();
        runtime.Step(1.0f / 60.0f);
        samples.push_back(bench::Now() - start);
    }
    return bench::Median(samples);
}

void BM_UiHeadlessFrameOf10000Images(benchmark::State& state)
{
    double frame = 0.0;
    for (auto _ : state)
    {
        frame = MedianHeadlessFrame(10000, 60);
    }
    bench::Figure(state, __func__ + 3, "ms per frame", frame * 1000.0, 1.0);
}
BENCHMARK(BM_UiHeadlessFrameOf10000Images)->Iterations(1)->Unit(benchmark::kMillisecond);

// The cost per image at 10,000 images over the cost at 1,000: flat is 1.
void BM_UiHeadlessCostPerImage10000Over1000(benchmark::State& state)
{
    double ratio = 0.0;
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state)
    {
        small = MedianHeadlessFrame(1000, 200) / 1000.0;
        large = MedianHeadlessFrame(10000, 60) / 10000.0;
        ratio = large / small;
    }
    // The two frames themselves: below 1 the frame no longer grows with the images at all.
    state.counters["us_per_frame_1000"] = small * 1000.0 * 1e6;
    state.counters["us_per_frame_10000"] = large * 10000.0 * 1e6;
    bench::Figure(state, __func__ + 3, "ratio (1 is flat)", ratio, 1.25);
}
BENCHMARK(BM_UiHeadlessCostPerImage10000Over1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
