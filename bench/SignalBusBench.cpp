#include "engine/signals/SignalBus.h"

#include <benchmark/benchmark.h>

#include <array>

namespace
{

struct ScoreSignal
{
    int Score;
};

class Counter
{
public:
    void OnScore(const ScoreSignal& signal) { Total += signal.Score; }
    long Total = 0;
};

// Try-firing a signal on a scene's bus with ten handlers: four subscribed through the project
// bus, six through the scene's, as a level's HUD, systems and services are.
void BM_TryFireWithTenSubscribers(benchmark::State& state)
{
    engine::signals::SignalBus project;
    project.DeclareSignal<ScoreSignal>();
    engine::signals::SignalBus scene(engine::signals::SignalBus::ChildOf{project});
    std::array<Counter, 10> counters;
    for (std::size_t i = 0; i < counters.size(); ++i)
    {
        (i < 4 ? project : scene).Subscribe(&counters[i], &Counter::OnScore);
    }
    for (auto _ : state)
    {
        scene.TryFire(ScoreSignal{1});
    }
    benchmark::DoNotOptimize(counters[9].Total);
}
BENCHMARK(BM_TryFireWithTenSubscribers)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
