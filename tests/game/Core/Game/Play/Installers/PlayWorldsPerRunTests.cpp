// The entity worlds belong to the run: every Play scene of a runtime starts with them empty,
// even after a scene that never ended, and a new runtime has worlds of its own.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Installers::PlayEcsSystemsInstaller;

// Collects, and so holds, every entity offered an ingredient.
class HoldingSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit HoldingSystem(GameContext& context) : ReactiveSystem(context, GameMatcher::PlayECSIngredient())
    {
    }

protected:
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>&) override {}
};

// A Play scene's container as its installers fill it: the worlds first, then the systems (here
// one that holds what it collects, in place of the level's), then the executor.
void InstallPlay(engine::di::Container& container)
{
    PlayEcsSystemsInstaller::BindWorlds(container);
    PlayEcsSystemsInstaller::BindSystem<HoldingSystem>(container);
    PlayEcsSystemsInstaller::BindExecutor(container);
    container.Initialize();
}

TEST(PlayWorldsPerRunTests, APlaySceneAfterOneThatNeverEndedStartsWithEmptyWorlds)
{
    engine::Runtime runtime;
    int lastIndex = 0;
    {
        // A Play scene whose building failed: its services are let go of without their end.
        engine::di::Container failed;
        InstallPlay(failed);
        GameEntity& entity = failed.Resolve<GameContext>().CreateEntity();
        entity.AddPlayECSIngredient(IngredientType::Cake);
        lastIndex = entity.CreationIndex();
    }
    engine::LogCapture log;
    engine::di::Container next;
    InstallPlay(next);
    GameContext& game = next.Resolve<GameContext>();
    EXPECT_EQ(game.Count(), 0);
    EXPECT_EQ(game.CreateEntity().CreationIndex(), lastIndex + 1) << "the run's numbering goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not end")) << "the left-overs are reported";
    next.Dispose();
}

TEST(PlayWorldsPerRunTests, APlaySceneThatNeverEndedDoesNotReachTheNextRuntime)
{
    // A Play scene's container that is never disposed and outlives its runtime: its reactive
    // system still holds the entity it collected.
    engine::di::Container leftOver;
    const GameContext* leftOverWorld = nullptr;
    {
        engine::Runtime first;
        InstallPlay(leftOver);
        GameContext& game = leftOver.Resolve<GameContext>();
        game.CreateEntity().AddPlayECSIngredient(IngredientType::Cake);
        leftOverWorld = &game;
    }
    engine::Runtime second;
    engine::LogCapture log;
    engine::di::Container next;
    InstallPlay(next);
    GameContext& game = next.Resolve<GameContext>();
    EXPECT_NE(&game, leftOverWorld) << "a new runtime has worlds of its own";
    EXPECT_EQ(game.Count(), 0);
    EXPECT_EQ(game.CreateEntity().CreationIndex(), 0) << "and numbers its entities from the start";
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty()) << "nothing was left in this run's worlds";
    EXPECT_NO_THROW(next.Dispose()) << "destroying every entity finds none held by the earlier scene";
    EXPECT_EQ(game.Count(), 0);
}

} // namespace
