/*
 * Times Runtime::Step on a flat tree of objects whose Update does almost nothing, so the figure is
 * nearly all the engine's own cost per frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

namespace
{

class Spinner final : public engine::Component
{
public:
    float Angle = 0.0f;

protected:
    void Update() override { Angle += 0.5f; }
};

// One headless frame of a scene with 1,000 active objects, each with one updating component.
void BM_FrameWithThousandObjects(benchmark::State& state)
{
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Root");
    // The root carries no Spinner, so the scene holds 1,001 objects but 1,000 updates.
    for (int i = 0; i < 1000; ++i)
    {
        engine::GameObject& child = engine::GameObject::Create("Object", &root.Transform());
        child.AddComponent<Spinner>();
    }
    // One step before the timed loop keeps any first-frame work out of the figure.
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
    {
        runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

} // namespace
