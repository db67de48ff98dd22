#include "engine/ecs/Group.h"
#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
    explicit OfferSystem(std::vector<GameEntity*> entities) : _entities(std::move(entities)) {}
    void Execute() override
    {
        for (int i = 0; i < OFFERS_PER_FRAME; ++i)
        {
            _entities[static_cast<std::size_t>(_next)]->AddPlayECSIngredient(IngredientType::Espresso);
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
        entity.AddPlayECSHorizontalMoving(1, 0.1f * static_cast<float>(i % 50), nullptr);
        entities.push_back(&entity);
    }
    Core::Game::Play::ECS::Systems::SystemsExecutor executor(
        contexts, {std::make_shared<OfferSystem>(entities), std::make_shared<MoveSystem>(game),
                   std::make_shared<TakeOfferSystem>(game),
                   std::make_shared<CleanupSystem<GameComponentsLookup::PlayECSIngredient>>(game),
                   std::make_shared<CleanupSystem<GameComponentsLookup::PlayECSCollectedIngredient>>(game)});
    executor.Initialize();
    executor.Tick();
    for (auto _ : state)
    {
        executor.Tick();
    }
    executor.Dispose();
}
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

} // namespace
