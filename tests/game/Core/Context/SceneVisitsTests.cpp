// Many Home -> Play -> Home -> Play visits in one runtime, through the scene switch the game
// uses, with two fixture scenes standing in for the real ones: each Play starts with empty worlds
// and leaves nothing behind, and nothing grows from one visit to the next.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/PointerInput.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/di/Context.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/Installers/PlayEcsSystemsInstaller.h"
#include "game/Core/UI/UIManager.h"
#include "game/Fixtures/FixtureTypes.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Game/GameMatcher.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::UI::Elements::Base::ViewPresenterBase;

constexpr int ENTITIES_PER_PLAY = 6;

// The view at the root of the HUD template.
class VisitView final : public Core::UI::Elements::Base::ViewBase
{
public:
    static void RegisterType(engine::assets::TypeRegistrar<VisitView>& type) { type.Base<ViewBase>(); }
};

// The HUD of both fixture scenes; counts the presenters alive.
class VisitHudPresenter final : public ViewPresenterBase
{
public:
    using Dependencies = engine::di::Deps<Common::SoundManager&>;
    explicit VisitHudPresenter(Common::SoundManager& sound) : ViewPresenterBase("Templates/VisitHUD", sound)
    {
        ++Alive;
    }
    ~VisitHudPresenter() override { --Alive; }
    static inline int Alive = 0;
};

// A reactive system of the Play fixture: it collects (and so holds) every entity offered an
// ingredient, as the level's systems do.
class OfferCollectingSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit OfferCollectingSystem(GameContext& context)
        : ReactiveSystem(context, GameMatcher::PlayECSIngredient())
    {
    }

protected:
    bool Filter(GameEntity& entity) override { return entity.hasPlayECSIngredient(); }
    void Execute(std::vector<GameEntity*>& entities) override
    {
        Collected += static_cast<int>(entities.size());
    }

public:
    static inline int Collected = 0;
};

// Binds the Play fixture's entity world as the level's installer does, with the fixture's own
// system in place of the level's, which need the level's services.
class VisitSystemsInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override
    {
        using Core::Game::Play::Installers::PlayEcsSystemsInstaller;
        PlayEcsSystemsInstaller::BindWorlds(container);
        PlayEcsSystemsInstaller::BindSystem<OfferCollectingSystem>(container);
        PlayEcsSystemsInstaller::BindExecutor(container);
    }
};

class VisitHomeContext final : public Core::Context::IContext, public engine::di::Injectable<VisitHomeContext>
{
public:
    [[nodiscard]] std::string Scene() const override { return "Scenes/VisitHome"; }
    void Inject(Core::UI::UIManager& ui) { _ui = &ui; }
    engine::Task<> Setup() override { co_await _ui->CreateUIViewPresenter<VisitHudPresenter>(); }

private:
    Core::UI::UIManager* _ui = nullptr;
};

// Sets the Play fixture up as the Play scene's context does: the HUD, and entities made by the
// scene's views.
class VisitPlayContext final : public Core::Context::IContext, public engine::di::Injectable<VisitPlayContext>
{
public:
    [[nodiscard]] std::string Scene() const override { return "Scenes/VisitPlay"; }
    void Inject(Core::UI::UIManager& ui, GameContext& game)
    {
        _ui = &ui;
        _game = &game;
    }
    engine::Task<> Setup() override
    {
        StartCount = _game->Count();
        FirstCreationIndex = _game->CreationIndex();
        for (int i = 0; i < ENTITIES_PER_PLAY; ++i)
        {
            _game->CreateEntity().AddPlayECSIngredient(IngredientType::Cup);
        }
        co_await _ui->CreateUIViewPresenter<VisitHudPresenter>();
    }

    static inline int StartCount = -1;
    static inline int FirstCreationIndex = -1;

private:
    Core::UI::UIManager* _ui = nullptr;
    GameContext* _game = nullptr;
};

// What one visit leaves behind, read after its scene has been set up.
struct Footprint
{
    int Entities = 0;
    int RetainedEntities = 0;
    int Presenters = 0;
    std::size_t LoadHandles = 0;
    std::size_t PendingAssets = 0;
    std::size_t PendingWaits = 0;
    std::size_t RootObjects = 0;
    std::size_t HeapInUse = 0;
};

class SceneVisitsTests : public ::testing::Test
{
protected:
    SceneVisitsTests()
    {
        auto device = std::make_unique<engine::HeadlessAudioDevice>();
        _audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        _game.Start();
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/visits");
        engine::Screen::SetSize(1080, 1920);
        engine::ui::InstallUi(_game.Runtime());
        Core::Game::GameEntry::RegisterTypes();
        Fixtures::FixtureTypes::Register();
        engine::assets::ComponentRegistry::Register<VisitView>("VisitView");
        engine::assets::ComponentRegistry::Register<VisitSystemsInstaller>("VisitSystemsInstaller");
    }
    ~SceneVisitsTests() override { engine::AudioDevice::Install(nullptr); }

    // Switches to context T and runs frames until the switch has completed.
    template <class T> void Visit()
    {
        engine::Task<> task = _game.Resolve<Core::Context::ContextManager>().Load<T>();
        for (int frame = 0; frame < 10 && !task.IsDone(); ++frame)
        {
            _game.Runtime().Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(task.IsSucceeded())
            << (task.IsFailed() ? "the switch failed" : "the switch did not complete");
        // A few frames of play: the systems run, the HUD is laid out.
        for (int frame = 0; frame < 3; ++frame)
        {
            _game.Runtime().Step(1.0f / 60.0f);
        }
        _audio->ClearRecords();
    }

    Footprint Measure()
    {
        Footprint footprint;
        const auto& contexts = Contexts::sharedInstance();
        footprint.Entities = contexts->game->Count();
        footprint.RetainedEntities = contexts->game->RetainedEntitiesCount();
        footprint.Presenters = VisitHudPresenter::Alive;
        footprint.LoadHandles = _game.Resolve<Core::Context::ContextManager>().Handles().size();
        footprint.PendingAssets = engine::assets::AssetLoader::PendingCount();
        footprint.PendingWaits = engine::TaskScheduler::Current()->PendingWaits();
        for (engine::Scene* scene : _game.Runtime().Scenes().LoadedScenes())
        {
            footprint.RootObjects += scene->RootObjects().size();
        }
        footprint.RootObjects += _game.Runtime().Scenes().PersistentScene().RootObjects().size();
        footprint.HeapInUse = mallinfo2().uordblks;
        return footprint;
    }

    cafe::test::GameProject _game;
    engine::HeadlessAudioDevice* _audio = nullptr;
};

TEST_F(SceneVisitsTests, ManyHomeAndPlayVisitsStartEachPlayCleanAndGrowNothing)
{
    constexpr int VISITS = 60;
    constexpr int WARM_UP = 10;
    const std::shared_ptr<Contexts> worlds = Contexts::sharedInstance();
    Footprint homeAfterWarmUp;
    Footprint playAfterWarmUp;
    int lastFirstIndex = -1;
    for (int visit = 0; visit < VISITS; ++visit)
    {
        SCOPED_TRACE("visit " + std::to_string(visit));
        ASSERT_NO_FATAL_FAILURE(Visit<VisitHomeContext>());
        const Footprint home = Measure();
        EXPECT_EQ(home.Entities, 0) << "the Play scene's end destroyed its entities";
        EXPECT_EQ(home.RetainedEntities, 0) << "and its systems let go of every entity";
        EXPECT_EQ(home.Presenters, 1) << "only the Home HUD's presenter is alive";

        ASSERT_NO_FATAL_FAILURE(Visit<VisitPlayContext>());
        const Footprint play = Measure();
        EXPECT_EQ(VisitPlayContext::StartCount, 0) << "the Play scene starts with an empty world";
        EXPECT_EQ(play.Entities, ENTITIES_PER_PLAY);
        EXPECT_EQ(play.Presenters, 1) << "only the Play HUD's presenter is alive";
        EXPECT_EQ(Contexts::sharedInstance(), worlds) << "every Play scene of the run gets the same worlds";
        EXPECT_EQ(VisitPlayContext::FirstCreationIndex,
                  lastFirstIndex < 0 ? 0 : lastFirstIndex + ENTITIES_PER_PLAY)
            << "the numbering goes on from the previous Play scene";
        lastFirstIndex = VisitPlayContext::FirstCreationIndex;

        for (const Footprint* footprint : {&home, &play})
        {
            EXPECT_EQ(footprint->LoadHandles, 0u) << "finished scene loads are let go of";
            EXPECT_EQ(footprint->PendingAssets, 0u);
        }
        if (visit == WARM_UP)
        {
            homeAfterWarmUp = home;
            playAfterWarmUp = play;
        }
        else if (visit > WARM_UP)
        {
            EXPECT_EQ(home.RootObjects, homeAfterWarmUp.RootObjects);
            EXPECT_EQ(play.RootObjects, playAfterWarmUp.RootObjects);
            EXPECT_EQ(home.PendingWaits, homeAfterWarmUp.PendingWaits);
            EXPECT_EQ(play.PendingWaits, playAfterWarmUp.PendingWaits);
        }
        if (::testing::Test::HasFailure())
        {
            break;
        }
    }
    EXPECT_GT(OfferCollectingSystem::Collected, 0) << "the Play fixture's systems ran";
    if (::testing::Test::HasFailure())
    {
        return;
    }

    // The visits after the warm-up may not hold on to memory: about a kilobyte of allocator noise
    // is seen, where keeping a scene, a presenter or a load per visit adds far more.
    const Footprint end = Measure();
    const auto grown =
        static_cast<long long>(end.HeapInUse) - static_cast<long long>(playAfterWarmUp.HeapInUse);
    EXPECT_LT(grown, 16 * 1024) << "the heap in use grew by " << grown << " bytes over "
                                << VISITS - WARM_UP - 1 << " visits";
}

} // namespace
