/*
 * Checks how the play systems are bound into a container and what becomes of the entity worlds
 * when a scene ends. The first test binds three small systems, runs the container through
 * initialize, tick and dispose, and reads a shared journal to see which steps ran and in what
 * order. The others start the level fixture scene with the real installer and compare the bound
 * systems with a fixed list, or load a second scene and compare its world with that of the first.
 */
#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupArrivedGuestSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupClearedContainersSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupCollectedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupProducedIngredientsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/CleanupSpawnIngredientViewsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/HorizontalMoveSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/LevelTimerRunSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ExecuteSystems/SpawnGuestsSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/ApplyHorizontalMovementSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/AssignOrderToGuestSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectAssembledDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/CollectSingleIngredientDishSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/GuestSeatingSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/RegisterGuestOrderSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/SpawnIngredientViewSystem.h"
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"
#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"
#include "game/Core/Game/Play/LevelSceneFixture.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::ECS::Systems::SystemsExecutor;
using Core::Game::Play::Installers::PlayEcsSystemsInstaller;
using namespace Core::Game::Play::ECS::Systems;

// The container creates the systems, so they report through this global instead of an object
// passed in by the test. It outlives a test and has to be cleared before use.
std::vector<std::string> g_journal;

class WalkSystem final : public engine::ecs::IExecuteSystem
{
public:
    void Execute() override { g_journal.push_back("walk"); }
};

// Runs only when an entity has gained an ingredient since the last execution, so its journal entry
// also proves that the executor drives reactive systems.
class OfferSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    // The context passed here is the world being watched, and the Dependencies alias tells the
    // container to supply it.
    explicit OfferSystem(GameContext& context) : ReactiveSystem(context, GameMatcher::PlayECSIngredient()) {}

protected:
    // Checked again at execution time, because the component may have been removed after the
    // entity was collected.
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>&) override { g_journal.push_back("offer"); }
};

// A system that is also a signal listener with a dispose step, as the guest spawner is.
class ListeningSystem final : public engine::ecs::IExecuteSystem,
                              public Core::Signals::ISignalListener,
                              public engine::di::IDisposable
{
public:
    void Execute() override { g_journal.push_back("listen"); }
    void SignalsSubscribe() override {}
    void SignalsUnsubscribe() override { g_journal.push_back("unsubscribed"); }
    // Goes through the unsubscribe step, so the journal entry written there shows that the
    // container has disposed the system.
    void Dispose() override { SignalsUnsubscribe(); }
};

// Drops the shared contexts on entry and on exit, so that entities and numbering from one test
// cannot show up in another. The next request for the shared instance creates a new one.
class ContextsReset
{
public:
    ContextsReset() { Contexts::SetSharedInstance(nullptr); }
    ~ContextsReset() { Contexts::SetSharedInstance(nullptr); }
};

TEST(PlayEcsSystemsInstallerBindSystemTests, ASystemIsBoundAsItsStepsItsListenerAndItsLifeCycle)
{
    // Declared first and so destroyed last, after the container and the runtime.
    ContextsReset reset;
    engine::Runtime runtime;
    g_journal.clear();
    engine::di::Container container;
    // The world is bound because OfferSystem takes it as a constructor argument.
    container.BindInstance(Contexts::sharedInstance()->game);
    // A reactive system comes first and two execute systems follow, so the expected journal can
    // only match if the executor keeps the binding order and does not run execute systems ahead of
    // reactive ones.
    PlayEcsSystemsInstaller::BindSystem<OfferSystem>(container);
    PlayEcsSystemsInstaller::BindSystem<WalkSystem>(container);
    PlayEcsSystemsInstaller::BindSystem<ListeningSystem>(container);
    container.BindInstance(Contexts::sharedInstance());
    // Binding the executor under its interfaces as well is what lets the container's own
    // initialize, tick and dispose reach it, and through it the systems.
    container.Bind<SystemsExecutor>().WithInterfaces();
    EXPECT_NO_THROW((void)container.Resolve<engine::ecs::IReactiveSystem>());
    // With several bases, the listener part may lie at another address than the whole object. The
    // concrete pointer is converted first, so that equal addresses mean one and the same instance.
    EXPECT_EQ(&container.Resolve<Core::Signals::ISignalListener>(),
              static_cast<Core::Signals::ISignalListener*>(&container.Resolve<ListeningSystem>()))
        << "a system that listens to signals is bound as a listener too";

    container.Initialize();
    // The entity is made after initialization and before the tick; without it the reactive system
    // would have nothing to run on and "offer" would be absent.
    container.Resolve<GameContext>().CreateEntity().AddPlayECSIngredient(IngredientType::Cup);
    container.Tick();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"offer", "walk", "listen"})) << "the binding order";
    container.Dispose();
    EXPECT_EQ(g_journal.back(), "unsubscribed") << "the container runs a system's dispose step";
    EXPECT_EQ(Contexts::sharedInstance()->game->Count(), 0) << "the scene's end destroys every entity";
}

// The installer inside the level fixture scene, whose other installer binds the level's services.
class PlayEcsSystemsInstallerTests : public leveltest::LevelSceneFixture
{
protected:
    // Built before the test body runs, so the scene started there binds worlds made for this test
    // alone.
    ContextsReset _contextsReset;
};

TEST_F(PlayEcsSystemsInstallerTests, BindsTheSharedWorldsAndThe18SystemsInTheTablesOrder)
{
    Start(0);
    const auto& contexts = Contexts::sharedInstance();
    EXPECT_EQ(Scene->ResolveShared<Contexts>(), contexts);
    EXPECT_EQ(&Scene->Resolve<GameContext>(), contexts->game.get());
    EXPECT_EQ(&Scene->Resolve<InputContext>(), contexts->input.get());

    // The order is part of the behaviour: 3 execute systems, then 8 reactive ones, then 7 cleanup
    // systems. HorizontalMoveSystem stands before ApplyHorizontalMovementSystem, for instance, so
    // a walk takes its first step in the frame after its request. A system that is added or moved
    // has to be changed here too.
    const std::vector<std::type_index> expected = {
        typeid(ExecuteSystems::SpawnGuestsSystem),
        typeid(ExecuteSystems::HorizontalMoveSystem),
        typeid(ExecuteSystems::LevelTimerRunSystem),
        typeid(ReactiveSystems::AssignOrderToGuestSystem),
        typeid(ReactiveSystems::GuestSeatingSystem),
        typeid(ReactiveSystems::ApplyHorizontalMovementSystem),
        typeid(ReactiveSystems::RegisterGuestOrderSystem),
        typeid(ReactiveSystems::SpawnIngredientViewSystem),
        typeid(ReactiveSystems::CollectSingleIngredientDishSystem),
        typeid(ReactiveSystems::StoreIngredientsIntoContainersSystem),
        typeid(ReactiveSystems::CollectAssembledDishSystem),
        typeid(CleanupSystems::CleanupArrivedGuestSystem),
        typeid(CleanupSystems::CleanupSpawnIngredientViewsSystem),
        typeid(CleanupSystems::CleanupProducedIngredientsSystem),
        typeid(CleanupSystems::CleanupCollectedIngredientsSystem),
        typeid(CleanupSystems::CleanupAssembledDishSystem),
        typeid(CleanupSystems::CleanupCollectedDishSystem),
        typeid(CleanupSystems::CleanupClearedContainersSystem)};
    std::vector<std::type_index> bound;
    for (engine::ecs::ISystem* system : Scene->ResolveAll<engine::ecs::ISystem>())
    {
        // The pointer is dereferenced so that typeid yields the concrete class; on the pointer
        // itself it would give the same interface type for each system.
        bound.emplace_back(typeid(*system));
    }
    EXPECT_EQ(bound, expected);
    const auto listeners = Scene->ResolveAll<Core::Signals::ISignalListener>();
    // The list is searched instead of compared whole, so other listeners in the scene do not
    // matter.
    EXPECT_NE(std::find(listeners.begin(), listeners.end(),
                        static_cast<Core::Signals::ISignalListener*>(
                            &Scene->Resolve<ExecuteSystems::SpawnGuestsSystem>())),
              listeners.end())
        << "the guest spawner is bound as the signal listener it is";
}

TEST_F(PlayEcsSystemsInstallerTests, ALaterPlaySceneGetsTheSameWorldsEmptyAndNumberingOn)
{
    Start(0);
    Frame();
    // Kept as a plain pointer and still read after the scene has ended, which works because the
    // shared contexts own the world and the scene only borrows it.
    GameContext* first = &Scene->Resolve<GameContext>();
    // Numbers below this one may already have been given out, so a producer entity of the second
    // scene must have this number or a higher one. Starting again at 0 would fail the last check.
    const int next = first->CreationIndex();
    EXPECT_GT(first->Count(), 0) << "the views made their entities";
    EndScene();
    EXPECT_EQ(first->Count(), 0) << "the scene's end destroys every entity";
    SceneBus->Unsubscribe(&Log, &uitest::SignalLog::OnTutorial);
    SceneBus->Unsubscribe(&Log, &uitest::SignalLog::OnExecution);

    LoadScene("Scenes/LevelFixture");
    GameContext& second = Scene->Resolve<GameContext>();
    EXPECT_EQ(&second, first) << "the same world";
    std::vector<GameEntity*> producers;
    second.GetGroup(GameMatcher::PlayECSIngredientProducerView()).GetEntities(producers);
    // Stops the test here if the group is empty, as taking its front would then be undefined.
    ASSERT_FALSE(producers.empty());
    EXPECT_GE(producers.front()->CreationIndex(), next) << "numbering goes on from the previous scene";
    EndScene();
}

} // namespace
