/*
 * Checks the order in which the executor runs its systems and what pausing, failing, resetting and
 * disposing do to them and to the world. Three small systems (execute, reactive, cleanup) write to
 * one shared journal, so a test can compare the whole course of its frames as a list of words. A
 * tap is imitated by adding an ingredient component to the scene's producer. The worlds live
 * outside the scene, so a second executor can take them over once the first has been disposed.
 */
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"

#include "engine/core/Log.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ICleanupSystem.h"
#include "engine/ecs/IInitializeSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::ECS::Systems::SystemsExecutor;
using Journal = std::vector<std::string>;

// The first execute system of the frame; it can be told to fail.
class OfferSystem final : public engine::ecs::IExecuteSystem
{
public:
    // Keeps a reference, so the journal must outlive the system; the fixture's member does.
    explicit OfferSystem(Journal& journal) : _journal(journal) {}
    void Execute() override
    {
        // Written before the throw, so a failing run still leaves its entry and the journal shows
        // where the frame stopped.
        _journal.push_back("offer");
        if (Throw)
        {
            throw std::runtime_error("offer failed");
        }
    }
    bool Throw = false;

private:
    Journal& _journal;
};

class CollectSystem final : public engine::ecs::ReactiveSystem<GameEntity>,
                            public engine::ecs::IInitializeSystem
{
public:
    // Collects entities that gain the ingredient component. Execute is called only when something
    // was collected, so an idle frame has no "collect" entry, whereas the cleanup always writes
    // its count, even 0.
    CollectSystem(GameContext& context, Journal& journal)
        : ReactiveSystem(context, GameMatcher::PlayECSIngredient()), _journal(journal)
    {
    }
    void Initialize() override { _journal.push_back("initialize"); }

protected:
    // Asked again when the step runs, since an entity may have lost the component after it was
    // collected.
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>& entities) override
    {
        _journal.push_back("collect " + std::to_string(entities.size()));
    }

private:
    Journal& _journal;
};

class CleanupOffersSystem final : public engine::ecs::ICleanupSystem
{
public:
    CleanupOffersSystem(GameContext& context, Journal& journal)
        : _group(context.GetGroup(GameMatcher::PlayECSIngredient())), _journal(journal)
    {
    }
    void Cleanup() override
    {
        // Copied to a buffer first, because removing the component takes the entity out of the
        // group while the loop runs.
        _group.GetEntities(_buffer);
        _journal.push_back("cleanup " + std::to_string(_buffer.size()));
        for (GameEntity* entity : _buffer)
        {
            entity->RemovePlayECSIngredient();
        }
    }

private:
    engine::ecs::Group& _group;
    std::vector<GameEntity*> _buffer;
    Journal& _journal;
};

// One Play scene: its systems (in binding order) and its executor over the given worlds.
struct Scene
{
    // Members are initialised in the order they are declared: Offer must exist before the
    // executor's list takes it. It stays reachable here so that a test can make it fail later.
    Scene(const std::shared_ptr<Contexts>& contexts, Journal& journal)
        : Producer(contexts->game->CreateEntity()), Offer(std::make_shared<OfferSystem>(journal)),
          Executor(contexts, {Offer, std::make_shared<CollectSystem>(*contexts->game, journal),
                              std::make_shared<CleanupOffersSystem>(*contexts->game, journal)})
    {
    }

    GameEntity& Producer;
    std::shared_ptr<OfferSystem> Offer;
    SystemsExecutor Executor;
};

class SystemsExecutorTests : public ::testing::Test
{
protected:
    std::shared_ptr<Contexts> _contexts = std::make_shared<Contexts>();
    Journal _journal;
};

TEST_F(SystemsExecutorTests, ATapIsHandledByTheNextExecuteStepAndRemovedByItsCleanup)
{
    Scene scene(_contexts, _journal);
    scene.Executor.Initialize();
    scene.Executor.Tick();
    scene.Producer.AddPlayECSIngredient(IngredientType::Espresso);
    scene.Executor.Tick();

    // The first tick finds no tap: offer, cleanup 0. The second collects the producer, and its
    // cleanup removes the component.
    EXPECT_EQ(_journal, (Journal{"initialize", "offer", "cleanup 0", "offer", "collect 1", "cleanup 1"}));
    EXPECT_FALSE(scene.Producer.hasPlayECSIngredient());
}

TEST_F(SystemsExecutorTests, WhilePausedNoSystemRunsAndOneFrameComponentsStay)
{
    Scene scene(_contexts, _journal);
    scene.Executor.Pause(true);
    scene.Producer.AddPlayECSIngredient(IngredientType::Cup);
    scene.Executor.Tick();
    EXPECT_TRUE(_journal.empty());
    EXPECT_TRUE(scene.Producer.hasPlayECSIngredient());

    // The component added during the pause was still collected, so the first tick afterwards
    // handles it without a second tap.
    scene.Executor.Pause(false);
    scene.Executor.Tick();
    EXPECT_EQ(_journal, (Journal{"offer", "collect 1", "cleanup 1"}));
}

TEST_F(SystemsExecutorTests, AFailingSystemStopsTheLevelNamingTheCauseUntilAReset)
{
    Scene scene(_contexts, _journal);
    scene.Producer.AddPlayECSIngredient(IngredientType::Cup);
    scene.Offer->Throw = true;
    // Caught by hand rather than with EXPECT_THROW, so that the message can be searched for the
    // original cause.
    try
    {
        scene.Executor.Tick();
        ADD_FAILURE() << "the failure must reach the frame";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("offer failed"), std::string::npos) << error.what();
    }
    EXPECT_EQ(_journal, (Journal{"offer"})) << "neither the later execute systems nor the cleanup run";
    EXPECT_TRUE(scene.Executor.HasFailed());

    // The later systems would find the entities as the failing one left them.
    scene.Offer->Throw = false;
    // The system would now succeed, so an unchanged journal shows that the executor itself refuses
    // to run, and that ending a pause does not lift the failure.
    scene.Executor.Tick();
    scene.Executor.Pause(false);
    scene.Executor.Tick();
    EXPECT_EQ(_journal, (Journal{"offer"})) << "no later frame runs a system";

    // Destroys the entities as well, hence "cleanup 0" although the producer had an ingredient.
    // The producer reference must not be used from here on.
    scene.Executor.Reset();
    scene.Executor.Tick();
    EXPECT_FALSE(scene.Executor.HasFailed());
    EXPECT_EQ(_journal, (Journal{"offer", "initialize", "offer", "cleanup 0"})) << "a reset starts afresh";
}

TEST_F(SystemsExecutorTests, DisposeLetsTheCollectorsGoBeforeDestroyingEveryEntity)
{
    Scene scene(_contexts, _journal);
    scene.Producer.AddPlayECSIngredient(IngredientType::Cake);
    ASSERT_EQ(scene.Producer.RetainCount(), 1) << "the reactive system's collector holds the producer";

    EXPECT_NO_THROW(scene.Executor.Dispose());
    EXPECT_EQ(_contexts->game->Count(), 0);
    EXPECT_EQ(_contexts->game->RetainedEntitiesCount(), 0);
}

TEST_F(SystemsExecutorTests, DestroyingWhileACollectorHoldsAnEntityIsReported)
{
    Scene scene(_contexts, _journal);
    scene.Producer.AddPlayECSIngredient(IngredientType::Cake);
    EXPECT_THROW(_contexts->game->DestroyAllEntities(), engine::ecs::EcsError)
        << "this is why Dispose deactivates the reactive systems first";
    // With the reactive system's hold released, the worlds can be emptied after the failed
    // attempt.
    scene.Executor.Dispose();
}

TEST_F(SystemsExecutorTests, ASecondSceneGetsAnEmptyWorldThatGoesOnNumbering)
{
    int lastIndex = 0;
    {
        Scene first(_contexts, _journal);
        // An extra entity takes the highest number in the first scene, so the second producer must
        // get the one after it. Disposing empties the world but, unlike Reset, keeps the counter.
        lastIndex = _contexts->game->CreateEntity().CreationIndex();
        first.Producer.AddPlayECSIngredient(IngredientType::Cup);
        first.Executor.Tick();
        first.Executor.Dispose();
    }
    EXPECT_EQ(_contexts->game->Count(), 0);
    Scene second(_contexts, _journal);
    EXPECT_EQ(second.Producer.CreationIndex(), lastIndex + 1);
    EXPECT_EQ(_contexts->game->Count(), 1);
    second.Executor.Dispose();
}

TEST_F(SystemsExecutorTests, ResetRestartsTheSimulationInPlace)
{
    Scene scene(_contexts, _journal);
    scene.Executor.Initialize();
    _contexts->game->CreateEntity();
    scene.Executor.Reset();

    EXPECT_EQ(_contexts->game->Count(), 0);
    EXPECT_EQ(_contexts->game->CreateEntity().CreationIndex(), 0) << "the creation counter starts again";
    EXPECT_FALSE(scene.Executor.IsPaused());
    EXPECT_EQ(_journal, (Journal{"initialize", "initialize"})) << "the initialise step runs again";

    // The scene's own producer went with the reset, so the tap needs a new entity.
    GameEntity& producer = _contexts->game->CreateEntity();
    producer.AddPlayECSIngredient(IngredientType::Cup);
    scene.Executor.Tick();
    EXPECT_EQ(_journal.back(), "cleanup 1");
    EXPECT_EQ(_journal[_journal.size() - 2], "collect 1") << "the reactive systems collect again";
    scene.Executor.Dispose();
}

TEST_F(SystemsExecutorTests, ResetLogsAFailedDestroyAndGoesOn)
{
    engine::LogCapture log;
    Scene scene(_contexts, _journal);
    // The address of this variable serves as the owner's identity. An owner unknown to the
    // executor keeps its hold through the reset, which makes the destroying fail.
    int holder = 0;
    scene.Producer.Retain(&holder);

    scene.Executor.Reset();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "still held"))
        << "the error is written at the info level";
    // The initialise step still runs after the failed destroy.
    EXPECT_EQ(_journal, (Journal{"initialize"}));
    EXPECT_FALSE(scene.Executor.IsPaused());
    // The entity is still there to be released because this very hold kept it.
    scene.Producer.Release(&holder);
}

} // namespace
