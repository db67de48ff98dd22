#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::ECS::Systems::SystemsExecutor;
using Core::Game::Play::Installers::PlayEcsSystemsInstaller;

std::vector<std::string> g_journal;

class WalkSystem final : public engine::ecs::IExecuteSystem
{
public:
    void Execute() override { g_journal.push_back("walk"); }
};

class OfferSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit OfferSystem(GameContext& context) : ReactiveSystem(context, GameMatcher::PlayECSIngredient()) {}

protected:
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>&) override { g_journal.push_back("offer"); }
};

class PlayEcsSystemsInstallerTests : public ::testing::Test
{
protected:
    void SetUp() override { g_journal.clear(); }

    // Each test's runtime has worlds of its own: nothing to reset by hand.
    engine::Runtime _runtime;
};

// Adds the installer's bindings to a Play scene's container, after any systems bound before.
void Install(engine::di::Container& container)
{
    auto& holder = engine::GameObject::Create("Installers");
    holder.AddComponent<PlayEcsSystemsInstaller>().InstallBindings(container);
}

TEST_F(PlayEcsSystemsInstallerTests, BindsTheSharedWorldsTheirHolderAndTheExecutor)
{
    engine::di::Container container;
    Install(container);

    const auto& contexts = Contexts::sharedInstance();
    EXPECT_EQ(container.ResolveShared<Contexts>(), contexts);
    EXPECT_EQ(&container.Resolve<GameContext>(), contexts->game.get());
    EXPECT_EQ(&container.Resolve<InputContext>(), contexts->input.get());
    EXPECT_EQ(container.ResolveAll<engine::di::ITickable>().size(), 1u) << "the executor is ticked";
    EXPECT_NO_THROW((void)container.Resolve<SystemsExecutor>());
}

TEST_F(PlayEcsSystemsInstallerTests, TheExecutorRunsTheBoundSystemsInBindingOrder)
{
    engine::di::Container container;
    PlayEcsSystemsInstaller::BindSystem<OfferSystem>(container);
    PlayEcsSystemsInstaller::BindSystem<WalkSystem>(container);
    Install(container);
    EXPECT_NO_THROW((void)container.Resolve<engine::ecs::IReactiveSystem>())
        << "a system is bound as each step interface it implements";

    container.Initialize();
    GameEntity& producer = container.Resolve<GameContext>().CreateEntity();
    producer.AddPlayECSIngredient(IngredientType::Cup);
    container.Tick();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"offer", "walk"}));

    container.Dispose();
    EXPECT_EQ(Contexts::sharedInstance()->game->Count(), 0) << "the scene's end destroys every entity";
}

TEST_F(PlayEcsSystemsInstallerTests, ALaterPlaySceneGetsTheSameWorldsEmpty)
{
    int lastIndex = 0;
    {
        engine::di::Container first;
        PlayEcsSystemsInstaller::BindSystem<OfferSystem>(first);
        Install(first);
        first.Initialize();
        GameEntity& entity = first.Resolve<GameContext>().CreateEntity();
        entity.AddPlayECSIngredient(IngredientType::Cake);
        lastIndex = entity.CreationIndex();
        first.Dispose();
    }
    engine::di::Container second;
    PlayEcsSystemsInstaller::BindSystem<OfferSystem>(second);
    Install(second);
    second.Initialize();
    GameContext& game = second.Resolve<GameContext>();
    EXPECT_EQ(&game, Contexts::sharedInstance()->game.get());
    EXPECT_EQ(game.Count(), 0);
    EXPECT_EQ(game.CreateEntity().CreationIndex(), lastIndex + 1);
    second.Dispose();
}

TEST_F(PlayEcsSystemsInstallerTests, APlaySceneAfterOneThatNeverEndedStartsWithEmptyWorlds)
{
    int lastIndex = 0;
    {
        // A Play scene whose building failed: its services are let go of without their end.
        engine::di::Container failed;
        Install(failed);
        PlayEcsSystemsInstaller::BindSystem<OfferSystem>(failed);
        failed.Initialize();
        GameEntity& entity = failed.Resolve<GameContext>().CreateEntity();
        entity.AddPlayECSIngredient(IngredientType::Cake);
        lastIndex = entity.CreationIndex();
    }
    engine::LogCapture log;
    engine::di::Container next;
    Install(next);
    GameContext& game = next.Resolve<GameContext>();
    EXPECT_EQ(game.Count(), 0);
    EXPECT_EQ(game.CreateEntity().CreationIndex(), lastIndex + 1) << "the run's numbering goes on";
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u) << "the left-overs are reported";
    next.Dispose();
}

TEST(PlayEcsSystemsInstallerRunTests, APlaySceneThatNeverEndedDoesNotReachTheNextRuntime)
{
    // A Play scene's container that is never disposed, and outlives its runtime: its reactive
    // system still holds the entity it collected.
    engine::di::Container leftOver;
    const GameContext* leftOverWorld = nullptr;
    {
        engine::Runtime first;
        // The worlds first, as the Play scene binds them: the container lets go of its services
        // in reverse order, so the system goes before the worlds it holds entities of.
        Install(leftOver);
        PlayEcsSystemsInstaller::BindSystem<OfferSystem>(leftOver);
        leftOver.Initialize();
        GameContext& game = leftOver.Resolve<GameContext>();
        game.CreateEntity().AddPlayECSIngredient(IngredientType::Cake);
        leftOverWorld = &game;
    }
    engine::Runtime second;
    engine::di::Container next;
    PlayEcsSystemsInstaller::BindSystem<OfferSystem>(next);
    Install(next);
    next.Initialize();
    GameContext& game = next.Resolve<GameContext>();
    EXPECT_NE(&game, leftOverWorld) << "a new runtime has worlds of its own";
    EXPECT_EQ(game.Count(), 0);
    EXPECT_EQ(game.CreateEntity().CreationIndex(), 0) << "and numbers its entities from the start";
    EXPECT_NO_THROW(next.Dispose()) << "destroying every entity finds none held by the earlier scene";
    EXPECT_EQ(game.Count(), 0);
}

} // namespace
