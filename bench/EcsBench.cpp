/*
 * Times the entity framework, first in a play-like setting and then one operation at a time. The
 * executor benchmark sends offers through a chain of small systems: one adds an ingredient, a
 * reactive one answers with a collected ingredient, and two cleanups remove both so that the next
 * tick starts level. The BM_Ecs benchmarks set a framework operation beside the same work on
 * PlainRow structs and pass both results to bench::Figure as value and floor; the bytes benchmark
 * compares sizes instead of times. The other two report through Google Benchmark alone.
 */
#include "bench/Figures.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;

constexpr int ENTITIES = 200;
constexpr int OFFERS_PER_FRAME = 10;

// Offers an ingredient on a few entities every frame, as taps on producers would.
class OfferSystem final : public engine::ecs::IExecuteSystem
{
public:
    // Keeps plain pointers: the entities belong to the context, which must outlive the system's
    // use of them. The list must not be empty, since Execute indexes it and takes a remainder by
    // its size.
    explicit OfferSystem(std::vector<GameEntity*> entities) : _entities(std::move(entities)) {}
    void Execute() override
    {
        for (int i = 0; i < OFFERS_PER_FRAME; ++i)
        {
            _entities[static_cast<std::size_t>(_next)]->AddPlayECSIngredient(IngredientType::Espresso);
            // Taking turns over 200 entities at 10 a frame, an entity gets an offer once in 20
            // ticks. The cleanup has removed its last ingredient by then, so the add starts from
            // an entity without one.
            _next = (_next + 1) % static_cast<int>(_entities.size());
        }
    }

private:
    std::vector<GameEntity*> _entities;
    int _next = 0;
};

// Walks every moving entity, like the guests' walk.
class MoveSystem final : public engine::ecs::IExecuteSystem
{
public:
    explicit MoveSystem(GameContext& context)
        : _group(context.GetGroup(GameMatcher::PlayECSHorizontalMoving()))
    {
    }
    void Execute() override
    {
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer)
        {
            auto& moving = entity->playECSHorizontalMoving();
            moving.MovingTimeLeft -= 1.0f / 60.0f;
            if (moving.MovingTimeLeft <= 0.0f)
            {
                // Adding 5 instead of setting it keeps the overshoot: 0.01 s left becomes about
                // -0.007 after the step and then 4.993, so the turns stay 5 s apart on average.
                moving.MovingTimeLeft += 5.0f;
                moving.Direction = -moving.Direction;
            }
        }
    }

private:
    engine::ecs::Group& _group;
    std::vector<GameEntity*> _buffer;
};

// Takes each offered ingredient, like the serving systems.
class TakeOfferSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TakeOfferSystem(GameContext& context) : ReactiveSystem(context, GameMatcher::PlayECSIngredient())
    {
    }

protected:
    // Passes on entities that still have the ingredient when the system runs, because Execute
    // reads the component without checking.
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>& entities) override
    {
        for (GameEntity* entity : entities)
        {
            entity->AddPlayECSCollectedIngredient(entity->playECSIngredient().IngredientType);
        }
    }
};

// Removes one one-frame component at the end of the frame.
template <int INDEX> class CleanupSystem final : public engine::ecs::ICleanupSystem
{
public:
    explicit CleanupSystem(GameContext& context) : _group(context.GetGroup(GameMatcher::AllOf({INDEX}))) {}
    void Cleanup() override
    {
        // Removing the component makes the entity leave the group, so the loop walks a copy and
        // not the group that it changes.
        _group.GetEntities(_buffer);
        for (GameEntity* entity : _buffer)
        {
            entity->RemoveComponent(INDEX);
        }
    }

private:
    engine::ecs::Group& _group;
    std::vector<GameEntity*> _buffer;
};

// One executor tick over 200 walking entities, of which 10 get an offer that a reactive system
// takes and two cleanup systems remove again.
void BM_ExecutorTickOf200Entities(benchmark::State& state)
{
    auto contexts = std::make_shared<Contexts>();
    GameContext& game = *contexts->game;
    std::vector<GameEntity*> entities;
    for (int i = 0; i < ENTITIES; ++i)
    {
        GameEntity& entity = game.CreateEntity();
        entity.AddPlayECSHorizontalMovable(nullptr, 300.0f);
        // Times left are spread from 0 to 4.9 s in steps of 0.1, so about four entities turn at a
        // time instead of all 200 together.
        entity.AddPlayECSHorizontalMoving(1, 0.1f * static_cast<float>(i % 50), nullptr);
        entities.push_back(&entity);
    }
    // Listed in the order an offer travels: made, taken, then removed together with the collected
    // ingredient. OfferSystem gets its own copy of the entity list.
    Core::Game::Play::ECS::Systems::SystemsExecutor executor(
        contexts, {std::make_shared<OfferSystem>(entities), std::make_shared<MoveSystem>(game),
                   std::make_shared<TakeOfferSystem>(game),
                   std::make_shared<CleanupSystem<GameComponentsLookup::PlayECSIngredient>>(game),
                   std::make_shared<CleanupSystem<GameComponentsLookup::PlayECSCollectedIngredient>>(game)});
    executor.Initialize();
    // An untimed tick lets the systems' buffers grow before the measuring starts.
    executor.Tick();
    for (auto _ : state)
    {
        executor.Tick();
    }
    executor.Dispose();
}
// Nine repetitions are reported as aggregates, with the slowest one added as "max". No
// bench::Figure is given, so the closing table has no row for this benchmark.
BENCHMARK(BM_ExecutorTickOf200Entities)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// Adding and then removing one component of an entity that a group, a collector and a view's
// added and removed listeners watch: one item is one add plus one remove.
void BM_AddThenRemoveOneComponent(benchmark::State& state)
{
    GameContext game;
    engine::ecs::Collector collector(game.GetGroup(GameMatcher::PlayECSIngredient()));
    GameEntity& entity = game.CreateEntity();
    int added = 0;
    int removed = 0;
    entity.OnComponentAdded.Add([&](engine::ecs::Entity&, int, engine::ecs::IComponent&) { ++added; });
    entity.OnComponentRemoved.Add([&](engine::ecs::Entity&, int, engine::ecs::IComponent&) { ++removed; });
    for (auto _ : state)
    {
        entity.AddPlayECSIngredient(IngredientType::Cake);
        entity.RemovePlayECSIngredient();
    }
    benchmark::DoNotOptimize(added + removed);
    state.SetItemsProcessed(state.iterations());
    collector.Deactivate();
}
BENCHMARK(BM_AddThenRemoveOneComponent);

// The entity framework's figures, each timed in batches beside a plain loop over an array of
// structs doing the same reads and writes, alternately in the same run.

constexpr int WALKED = 10000;
// Operations between two clock reads, so that the cost of reading the clock is shared by 1000 of
// them: a batch of 20 microseconds counts as 20 ns each.
constexpr int BATCH = 1000;

struct PlainMovable
{
    float Speed;
};
struct PlainMoving
{
    int Direction;
    float MovingTimeLeft;
};
// Alive stands for the entity's existence, which the create and destroy floor switches on and off.
// The struct's size is also the floor of the bytes figure: 16 with 4-byte int and float, padding
// after Alive included.
struct PlainRow
{
    bool Alive;
    PlainMovable Movable;
    PlainMoving Moving;
};

// Walking a group of 10,000 entities: read one component, write another.
void BM_EcsGroupWalkReadOneWriteAnother(benchmark::State& state)
{
    GameContext game;
    for (int i = 0; i < WALKED; ++i)
    {
        GameEntity& entity = game.CreateEntity();
        entity.AddPlayECSHorizontalMovable(nullptr, 1.0f + static_cast<float>(i % 7));
        entity.AddPlayECSHorizontalMoving(1, 0.0f, nullptr);
    }
    engine::ecs::Group& group = game.GetGroup(GameMatcher::AllOf(
        {GameComponentsLookup::PlayECSHorizontalMovable, GameComponentsLookup::PlayECSHorizontalMoving}));
    std::vector<PlainRow> plain(WALKED);
    for (int i = 0; i < WALKED; ++i)
    {
        plain[static_cast<std::size_t>(i)] = {true, {1.0f + static_cast<float>(i % 7)}, {1, 0.0f}};
    }
    std::vector<GameEntity*> buffer;
    std::vector<double> walks;
    std::vector<double> floors;
    for (auto _ : state)
    {
        const double start = bench::Now();
        group.GetEntities(buffer);
        for (GameEntity* entity : buffer)
        {
            entity->playECSHorizontalMoving().MovingTimeLeft += entity->playECSHorizontalMovable().Speed;
        }
        const double middle = bench::Now();
        for (PlainRow& row : plain)
        {
            row.Moving.MovingTimeLeft += row.Movable.Speed;
        }
        // Tells the compiler that the rows may be read elsewhere, so it cannot drop the plain
        // loop's writes.
        benchmark::ClobberMemory();
        const double end = bench::Now();
        walks.push_back((middle - start) * 1e9 / WALKED);
        floors.push_back((end - middle) * 1e9 / WALKED);
    }
    bench::Figure(state, __func__ + 3, "ns per entity", bench::Median(walks), 15.0, bench::Median(floors));
}
BENCHMARK(BM_EcsGroupWalkReadOneWriteAnother)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Replacing a component that one listener hears.
void BM_EcsReplaceWithOneListener(benchmark::State& state)
{
    GameContext game;
    GameEntity& entity = game.CreateEntity();
    entity.AddPlayECSIngredient(IngredientType::Cake);
    int heard = 0;
    entity.OnComponentReplaced.Add(
        [&heard](engine::ecs::Entity&, int, engine::ecs::IComponent&, engine::ecs::IComponent&) { ++heard; });
    std::vector<PlainRow> plain(1);
    // Called through std::function so that the floor also pays for an indirect call to a listener.
    std::function<void()> plainListener = [&heard] { ++heard; };
    std::vector<double> replaces;
    std::vector<double> floors;
    for (auto _ : state)
    {
        const double start = bench::Now();
        for (int i = 0; i < BATCH; ++i)
        {
            // Even steps set Espresso and odd ones Cake. The component starts as Cake and a batch
            // ends on step 999, an odd one, so each replace brings a different value, across
            // batches too.
            entity.ReplacePlayECSIngredient((i & 1) != 0 ? IngredientType::Cake : IngredientType::Espresso);
        }
        const double middle = bench::Now();
        for (int i = 0; i < BATCH; ++i)
        {
            plain[0].Moving.Direction = i & 1;
            // Inside the loop, so that the 1000 writes to the same field are not merged into the
            // last one.
            benchmark::ClobberMemory();
            plainListener();
        }
        const double end = bench::Now();
        replaces.push_back((middle - start) * 1e9 / BATCH);
        floors.push_back((end - middle) * 1e9 / BATCH);
    }
    benchmark::DoNotOptimize(heard);
    bench::Figure(state, __func__ + 3, "ns per replace", bench::Median(replaces), 22.0,
                  bench::Median(floors));
}
BENCHMARK(BM_EcsReplaceWithOneListener)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Creating an entity, adding two components and destroying it.
void BM_EcsCreateTwoAddsDestroy(benchmark::State& state)
{
    GameContext game;
    std::vector<PlainRow> plain(BATCH);
    std::vector<double> cycles;
    std::vector<double> floors;
    for (auto _ : state)
    {
        const double start = bench::Now();
        for (int i = 0; i < BATCH; ++i)
        {
            GameEntity& entity = game.CreateEntity();
            entity.AddPlayECSHorizontalMovable(nullptr, 2.0f);
            entity.AddPlayECSHorizontalMoving(1, 0.5f, nullptr);
            entity.Destroy();
        }
        const double middle = bench::Now();
        for (int i = 0; i < BATCH; ++i)
        {
            PlainRow& row = plain[static_cast<std::size_t>(i)];
            row.Alive = true;
            row.Movable = {2.0f};
            row.Moving = {1, 0.5f};
            // Keeps the filled row as a real write; otherwise Alive = true could vanish under the
            // false that follows.
            benchmark::ClobberMemory();
            row.Alive = false;
        }
        benchmark::ClobberMemory();
        const double end = bench::Now();
        cycles.push_back((middle - start) * 1e9 / BATCH);
        floors.push_back((end - middle) * 1e9 / BATCH);
    }
    bench::Figure(state, __func__ + 3, "ns per entity", bench::Median(cycles), 200.0, bench::Median(floors));
}
BENCHMARK(BM_EcsCreateTwoAddsDestroy)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The heap bytes that 10,000 live entities with two components take, allocator overhead
// included, beside an array of structs of the same two components.
void BM_EcsBytesPerEntityWithTwoComponents(benchmark::State& state)
{
    double bytes = 0.0;
    for (auto _ : state)
    {
        // uordblks is glibc's count of allocated heap bytes. It is read before the context is
        // made, so the context's own storage is shared out over the 10,000 entities as well.
        const auto before = mallinfo2().uordblks;
        {
            auto game = std::make_unique<GameContext>();
            for (int i = 0; i < WALKED; ++i)
            {
                GameEntity& entity = game->CreateEntity();
                entity.AddPlayECSHorizontalMovable(nullptr, 2.0f);
                entity.AddPlayECSHorizontalMoving(1, 0.5f, nullptr);
            }
            // Read while the entities still live. A growth of 1,500,000 bytes gives 150 per
            // entity, which just meets the target below; the last of the three iterations is the
            // one reported.
            const auto after = mallinfo2().uordblks;
            bytes = static_cast<double>(after - before) / WALKED;
            game->DestroyAllEntities();
        }
    }
    bench::Figure(state, __func__ + 3, "bytes per entity", bytes, 150.0,
                  static_cast<double>(sizeof(PlainRow)));
}
BENCHMARK(BM_EcsBytesPerEntityWithTwoComponents)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
