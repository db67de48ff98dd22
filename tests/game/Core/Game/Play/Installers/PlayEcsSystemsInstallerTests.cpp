#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

#include "engine/core/GameObject.h"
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

class ContextsReset
{
public:
    ContextsReset() { Contexts::SetSharedInstance(nullptr); }
    ~ContextsReset() { Contexts::SetSharedInstance(nullptr); }
};

class PlayEcsSystemsInstallerTests : public ::testing::Test
{
protected:
    void SetUp() override { g_journal.clear(); }

    // Adds the installer's bindings to a Play scene's container, after any systems bound before.
    void Install(engine::di::Container& container)
    {
        auto& holder = engine::GameObject::Create("Installers");
        holder.AddComponent<PlayEcsSystemsInstaller>().InstallBindings(container);
    }

    ContextsReset _contextsReset;
    engine::Runtime _runtime;
};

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

} // namespace
