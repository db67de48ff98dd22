// One executor tick of a level in mid-play: the level fixture scene (tests/fixtures/level) with
// its 8 producers, 3 containers and 6 seated guests, all 18 systems and the level's services,
// and one offer per tick that nobody takes (the common tap). The budget is the 16.7 ms frame.
#include "bench/Figures.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/ecs/Group.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Fixtures/FixtureTypes.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <benchmark/benchmark.h>

#include <vector>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace
{

// The bench level of the fixture's table: guests come on every frame, and its time never runs out.
constexpr int BENCH_LEVEL = 4;

void BM_ExecutorTickMidLevel(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / "cafe_level_bench";
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    {
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_DIR "/assets");
        engine::Runtime runtime;
        engine::ui::InstallUi(runtime);
        Core::Game::GameEntry::RegisterTypes();
        Fixtures::FixtureTypes::Register();
        Core::Game::GameEntry::Register(runtime);
        auto& project = Core::Game::GameEntry::CreateProjectContext(Core::Game::GameEntry::LoadSettings());
        project.Run();
        project.Container().Resolve<Core::Profile::ProfileManager>().ProfileData()->SetLevelIndex(
            BENCH_LEVEL);
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_DIR "/tests/fixtures/level");

        engine::Scene& scene = runtime.Scenes().LoadScene("Scenes/LevelFixture");
        engine::di::Container& container = engine::di::SceneContext::Get(scene).Container();
        GameContext& world = container.Resolve<GameContext>();
        auto& orders = container.Resolve<Core::Game::Play::LevelOrdersManager>();
        // Six guests come, walk and sit down.
        for (int frame = 0;
             frame < 600 &&
             orders.ActiveSingleIngredientOrders.Count() + orders.ActiveMultipleIngredientOrders.Count() < 6;
             ++frame)
        {
            runtime.Step(1.0f / 60.0f);
        }
        std::vector<GameEntity*> producers;
        world.GetGroup(GameMatcher::PlayECSIngredientProducerView()).GetEntities(producers);
        const int seated = static_cast<int>(orders.ActiveSingleIngredientOrders.Count() +
                                            orders.ActiveMultipleIngredientOrders.Count());
        if (producers.size() != 8 || seated != 6 ||
            world.GetGroup(GameMatcher::PlayECSIngredientContainerView()).Count() != 3)
        {
            state.SkipWithError(
                "the level fixture scene did not reach 8 producers, 3 containers and 6 seated guests");
            return;
        }
        // Cake starts no dish and no guest orders it alone: an offer that nobody takes.
        GameEntity* cakes = *std::find_if(producers.begin(), producers.end(), [](GameEntity* p) {
            return p->playECSIngredientProducerView().View->IngredientType() ==
                   Core::Game::Play::Configs::IngredientType::Cake;
        });
        auto& executor = container.Resolve<Core::Game::Play::ECS::Systems::SystemsExecutor>();
        std::vector<double> ticks;
        for (auto _ : state)
        {
            const double start = bench::Now();
            cakes->AddPlayECSIngredient(Core::Game::Play::Configs::IngredientType::Cake);
            executor.Tick();
            ticks.push_back((bench::Now() - start) * 1e6);
        }
        state.counters["guests"] = seated;
        bench::Figure(state, __func__ + 3, "us per tick (budget: the frame)", bench::Median(ticks),
                      bench::FRAME_BUDGET_MS * 1000.0);
        runtime.Shutdown();
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_DIR "/assets");
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ExecutorTickMidLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// The same executor with no system, for scale.
void BM_ExecutorTickWithoutSystems(benchmark::State& state)
{
    auto contexts = std::make_shared<Contexts>();
    Core::Game::Play::ECS::Systems::SystemsExecutor executor(contexts, {});
    executor.Initialize();
    for (auto _ : state)
    {
        executor.Tick();
    }
    executor.Dispose();
}
BENCHMARK(BM_ExecutorTickWithoutSystems)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
