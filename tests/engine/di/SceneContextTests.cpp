/*
 * Builds scenes in code and follows scene and project contexts through their whole life: install,
 * inject, initialise, tick and dispose. Services and components append a line to a shared journal
 * at each stage, and the tests compare that journal with an exact list, so order matters as much
 * as content. A project context loaded by the "Start" scene supplies services that later scenes
 * use, which is why tests needing ScoreKeeper load "Start" first. The last part is a table of
 * small scenes that settles which context a search of the scene finds.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/AssetInstaller.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Shared by all tests here, so the fixture clears it before each test and a test without that
// fixture clears it itself. Many tests clear it again midway to look at one stage alone.
std::vector<std::string> g_journal;

struct ScoreSignal
{
    int Score;
};

// A project service that subscribes when it initialises.
class ScoreKeeper final : public engine::di::IInitializable, public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&>;
    explicit ScoreKeeper(engine::signals::SignalBus& bus) : _bus(bus) {}
    void Initialize() override
    {
        g_journal.push_back("init ScoreKeeper");
        _bus.Subscribe(this, &ScoreKeeper::OnScore);
    }
    void Dispose() override
    {
        g_journal.push_back("dispose ScoreKeeper");
        // Takes back exactly what Initialize registered, with the same object and method.
        _bus.Unsubscribe(this, &ScoreKeeper::OnScore);
    }
    void OnScore(const ScoreSignal& signal) { g_journal.push_back("keeper " + std::to_string(signal.Score)); }

private:
    engine::signals::SignalBus& _bus;
};

struct LevelConfig
{
    int Levels = 3;
};

// A scene service that receives the scene's bus and a project service.
class LevelService final : public engine::di::IInitializable,
                           public engine::di::ITickable,
                           public engine::di::IDisposable
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&, ScoreKeeper&, LevelConfig&>;
    // The constructor names just a SignalBus, yet two exist once a scene runs on top of the
    // project. The one received here is the scene's, while ScoreKeeper comes from the project's
    // container.
    LevelService(engine::signals::SignalBus& bus, ScoreKeeper& keeper, LevelConfig& config)
        : Bus(&bus), Keeper(&keeper), Config(&config)
    {
    }
    void Initialize() override
    {
        g_journal.push_back("init LevelService");
        Bus->Subscribe(this, &LevelService::OnScore);
    }
    void Tick() override { ++Ticks; }
    // Nothing is unsubscribed here, unlike in ScoreKeeper. The subscription sits on the scene's
    // own bus, and the lifecycle test checks that it ends together with the scene.
    void Dispose() override { g_journal.push_back("dispose LevelService"); }
    void OnScore(const ScoreSignal& signal) { g_journal.push_back("level " + std::to_string(signal.Score)); }

    engine::signals::SignalBus* Bus;
    ScoreKeeper* Keeper;
    LevelConfig* Config;
    int Ticks = 0;
};

class ProjectInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override
    {
        container.Bind<engine::signals::SignalBus>();
        // Resolving during installation works because the bus was bound on the line before.
        // ScoreSignal is thereby declared before ScoreKeeper subscribes to it in Initialize.
        container.Resolve<engine::signals::SignalBus>().DeclareSignal<ScoreSignal>();
        container.Bind<ScoreKeeper>().WithInterfaces();
    }
};

class LevelInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override
    {
        // LevelService also needs a LevelConfig, which is not bound here. In "Level" the settings
        // installer binds it and is added after this one, so the service can be built only once
        // both have run.
        container.Bind<LevelService>().WithInterfaces();
    }
};

class LevelSettingsInstaller final : public engine::di::AssetInstaller
{
public:
    // Binds the member itself, not a fresh object; a test compares the address a service received
    // with the address of Config.
    void InstallBindings(engine::di::Container& container) override { container.BindInstance(Config); }
    LevelConfig Config;
};

// A scene object that records when it is injected and when it wakes.
class Probe final : public engine::Component, public engine::di::Injectable<Probe>
{
public:
    // The object's name goes into the entry because "Level" holds two probes, on "First" and
    // "Hidden", which must be told apart.
    void Inject(LevelService& service)
    {
        g_journal.push_back("inject " + GameObject().Name());
        Service = &service;
    }
    LevelService* Service = nullptr;

protected:
    void Awake() override { g_journal.push_back("awake " + GameObject().Name()); }
};

// A component on the project context's object that must be injected before the services start.
class SessionProbe final : public engine::Component, public engine::di::Injectable<SessionProbe>
{
public:
    // The parameter is unused but its type matters: it makes the container supply a ScoreKeeper.
    // The journal shows "inject Session" before "init ScoreKeeper", so an injected service may not
    // be initialised yet.
    void Inject(ScoreKeeper& /*keeper*/) { g_journal.push_back("inject Session"); }
};

// "Start" holds the project context, "Level" a scene context with a scene service, "Empty" nothing.
void RegisterScenes(engine::Runtime& runtime, const std::shared_ptr<LevelSettingsInstaller>& settings)
{
    // Registration just stores the builders; the objects are created when a scene is loaded by
    // name.
    runtime.Scenes().RegisterScene("Start", [](engine::Scene&) {
        auto& project = engine::GameObject::Create("Project");
        auto& context = project.AddComponent<engine::di::ProjectContext>();
        context.AddInstaller(project.AddComponent<ProjectInstaller>());
        // Made a child of "Project", so it belongs to the project context's own objects and is
        // injected by that context.
        engine::GameObject::Create("Session", &project.Transform()).AddComponent<SessionProbe>();
    });
    // The shared pointer is captured by value, so the builder keeps the installer alive even when
    // the caller passes a temporary, as the runtime end test does.
    runtime.Scenes().RegisterScene("Level", [settings](engine::Scene&) {
        auto& root = engine::GameObject::Create("Context");
        auto& context = root.AddComponent<engine::di::SceneContext>();
        context.AddInstaller(root.AddComponent<LevelInstaller>());
        context.AddInstaller(settings);
        engine::GameObject::Create("First").AddComponent<Probe>();
        auto& hidden = engine::GameObject::Create("Hidden");
        // Injection reaches inactive objects but waking does not, so the journal gains "inject
        // Hidden" and no "awake Hidden".
        hidden.SetActive(false);
        hidden.AddComponent<Probe>();
    });
    runtime.Scenes().RegisterScene("Empty", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
}

class SceneContextTests : public ::testing::Test
{
protected:
    // The members are built before this body runs, so Runtime and Settings are ready to be handed
    // to RegisterScenes.
    SceneContextTests()
    {
        g_journal.clear();
        RegisterScenes(Runtime, Settings);
    }

    engine::Runtime Runtime;
    // Kept as a member so that a test can compare its Config with what a service was given. The
    // "Level" builder shares ownership of it.
    std::shared_ptr<LevelSettingsInstaller> Settings = std::make_shared<LevelSettingsInstaller>();
};

// Uses no fixture, because the runtime has to be destroyed inside the test for the journal to be
// read afterwards.
TEST(SceneContextEndTests, WhenTheRuntimeEndsTheScenesServicesGoBeforeTheProjectServicesTheyUse)
{
    g_journal.clear();
    {
        engine::Runtime runtime;
        RegisterScenes(runtime, std::make_shared<LevelSettingsInstaller>());
        runtime.Scenes().LoadScene("Start");
        runtime.Scenes().LoadScene("Level");
        runtime.Step(0.016f);
        // The last statement before the runtime goes out of scope, so what remains in the journal
        // was written by its destruction alone.
        g_journal.clear();
    }
    EXPECT_EQ(g_journal, (std::vector<std::string>{"dispose LevelService", "dispose ScoreKeeper"}))
        << "a runtime ending without a shutdown ends the scene before the objects kept across scenes";
}

TEST_F(SceneContextTests, SceneContextInstallsInjectsBeforeWakingInitialisesTicksAndDisposes)
{
    // Loaded first because LevelService depends on ScoreKeeper, which only the project's installer
    // binds.
    Runtime.Scenes().LoadScene("Start");
    engine::Scene& level = Runtime.Scenes().LoadScene("Level");
    // The first two entries come from loading "Start" and the other four from "Level". Both probes
    // are injected before LevelService initialises, so Inject must not count on an initialised
    // service, whereas Awake may.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"inject Session", "init ScoreKeeper", "inject First",
                                                   "inject Hidden", "init LevelService", "awake First"}))
        << "the project injects its own objects and starts first; the scene's objects, inactive ones too, "
           "are injected before any wakes, "
           "and the services initialise before the objects wake";

    auto& container = engine::di::SceneContext::Get(level).Container();
    auto& service = container.Resolve<LevelService>();
    EXPECT_EQ(service.Keeper, &engine::di::ProjectContext::Current()->Container().Resolve<ScoreKeeper>())
        << "a scene service receives the project's service";
    EXPECT_EQ(service.Config, &Settings->Config) << "the asset installer's instance is bound";
    EXPECT_NE(service.Bus,
              &engine::di::ProjectContext::Current()->Container().Resolve<engine::signals::SignalBus>())
        << "the scene has a bus of its own";

    // Ticks starts at 0 and loading adds nothing to it, so two frames give exactly 2.
    Runtime.Step(0.016f);
    Runtime.Step(0.016f);
    EXPECT_EQ(service.Ticks, 2) << "scene services tick once per frame";

    g_journal.clear();
    // Fired on the scene's bus, the signal also reaches the keeper, which subscribed on the
    // project's bus. The project's subscriber is called first, giving "keeper 5" and then "level
    // 5".
    service.Bus->TryFire(ScoreSignal{5});
    EXPECT_EQ(g_journal, (std::vector<std::string>{"keeper 5", "level 5"}));

    g_journal.clear();
    // The container and service references belong to the scene that this load replaces, so from
    // here on the test goes through the project context instead.
    Runtime.Scenes().LoadScene("Empty");
    Runtime.Step(0.016f);
    EXPECT_EQ(g_journal, std::vector<std::string>{"dispose LevelService"})
        << "the scene's end disposes its services";

    g_journal.clear();
    engine::LogCapture log;
    // Now fired on the project's bus. An entry "level 7" would mean that the ended scene was still
    // listening.
    engine::di::ProjectContext::Current()->Container().Resolve<engine::signals::SignalBus>().TryFire(
        ScoreSignal{7});
    EXPECT_EQ(g_journal, std::vector<std::string>{"keeper 7"})
        << "the scene's subscription ended with it; the project's stays";
}

TEST_F(SceneContextTests, ProjectContextLivesAcrossScenesAndDisposesAtShutdown)
{
    Runtime.Scenes().LoadScene("Start");
    Runtime.Scenes().LoadScene("Level");
    Runtime.Scenes().LoadScene("Empty");
    Runtime.Step(0.016f);
    ASSERT_NE(engine::di::ProjectContext::Current(), nullptr) << "the project context survives scene loads";
    // Drops the entries of the earlier loads, including the end of LevelService, so that the
    // shutdown is seen by itself.
    g_journal.clear();
    // Called explicitly while the fixture still holds the runtime, so that the state after
    // shutdown can be examined before destruction.
    Runtime.Shutdown();
    EXPECT_EQ(g_journal, std::vector<std::string>{"dispose ScoreKeeper"});
    EXPECT_EQ(engine::di::ProjectContext::Current(), nullptr);
}

class Updater final : public engine::Component
{
protected:
    void Update() override { g_journal.push_back("update"); }
};

class JournalTicker final : public engine::di::ITickable
{
public:
    void Tick() override { g_journal.push_back("tick"); }
};

// Fails halfway on purpose: one service that could run is bound ahead of one that cannot be built.
class BrokenInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override
    {
        // Needs nothing itself, so if any part of the failed context stayed alive, a "tick" would
        // turn up in the journal on the next frame.
        container.Bind<JournalTicker>().WithInterfaces();
        container.Bind<LevelService>().WithInterfaces(); // LevelConfig is bound nowhere
    }
};

// The smallest installer that works alone. JournalTicker has no dependencies, so scenes using it
// need no project context.
class TickerInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override
    {
        container.Bind<JournalTicker>().WithInterfaces();
    }
};

TEST_F(SceneContextTests, ServicesTickAfterTheComponentUpdatesOfTheFrame)
{
    Runtime.Scenes().RegisterScene("Ticking", [](engine::Scene&) {
        auto& root = engine::GameObject::Create("Context");
        root.AddComponent<engine::di::SceneContext>().AddInstaller(root.AddComponent<TickerInstaller>());
        // Added after the context on the same object, so "update" coming first cannot be put down
        // to the order in which the components were added.
        root.AddComponent<Updater>();
    });
    Runtime.Scenes().LoadScene("Ticking");
    Runtime.Step(0.016f);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"update", "tick"}));
}

TEST_F(SceneContextTests, FailingInstallFailsTheLoadAndLeavesNothingRunning)
{
    // Gives LevelService its ScoreKeeper, leaving LevelConfig as the one unmet dependency, and
    // provides the scene that must still be active after the failure.
    Runtime.Scenes().LoadScene("Start");
    Runtime.Scenes().RegisterScene("Broken", [](engine::Scene&) {
        auto& root = engine::GameObject::Create("Context");
        root.AddComponent<engine::di::SceneContext>().AddInstaller(root.AddComponent<BrokenInstaller>());
    });
    try
    {
        Runtime.Scenes().LoadScene("Broken");
        FAIL() << "the load must fail with the resolution error";
    }
    catch (const engine::di::ResolveError& e)
    {
        // The whole message is compared, so it must name both the type without a binding and the
        // service that asked for it.
        EXPECT_STREQ(e.what(),
                     "no binding for LevelConfig; is it bound in an installer? (needed by LevelService)");
    }
    EXPECT_EQ(Runtime.Scenes().ActiveScene().Address(), "Start") << "the previous scene stays";
    // ScoreKeeper is still running at this point but writes nothing during a frame, so an empty
    // journal is the right result.
    g_journal.clear();
    Runtime.Step(0.016f);
    EXPECT_TRUE(g_journal.empty()) << "no service of the failed scene ticks";
}

TEST_F(SceneContextTests, OnlyTheFirstOfSeveralContextsInjectsTheSceneObjects)
{
    Runtime.Scenes().LoadScene("Start");
    Runtime.Scenes().RegisterScene("Two", [this](engine::Scene&) {
        auto& first = engine::GameObject::Create("First");
        auto& context = first.AddComponent<engine::di::SceneContext>();
        context.AddInstaller(first.AddComponent<LevelInstaller>());
        context.AddInstaller(Settings);
        // Its Probe needs a LevelService, which the first context binds and the second does not.
        // The object stands between the two contexts in root order.
        engine::GameObject::Create("Object").AddComponent<Probe>();
        auto& second = engine::GameObject::Create("Second");
        second.AddComponent<engine::di::SceneContext>().AddInstaller(second.AddComponent<TickerInstaller>());
    });
    g_journal.clear();
    engine::Scene& scene = Runtime.Scenes().LoadScene("Two");
    // Counts one entry rather than comparing the journal, since initialisation and waking add
    // entries of their own.
    EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "inject Object"), 1)
        << "an object is injected once, by the scene's first context";
    // Root objects keep the order of creation: 0 is "First", 1 is "Object" and 2 is "Second".
    auto contexts = scene.RootObjects()[2]->GetComponents<engine::di::SceneContext>();
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_TRUE(contexts[0]->IsRunning()) << "the second context still runs its own services";
    EXPECT_EQ(&engine::di::SceneContext::Get(scene),
              scene.RootObjects()[0]->GetComponent<engine::di::SceneContext>());
}

TEST_F(SceneContextTests, ContextMadeByCodeRunsWhenAsked)
{
    // Created directly, outside a scene builder, so no scene load starts this context and Run has
    // to be called by hand.
    auto& root = engine::GameObject::Create("Made");
    auto& context = root.AddComponent<engine::di::SceneContext>();
    context.AddInstaller(root.AddComponent<TickerInstaller>());
    EXPECT_FALSE(context.IsRunning());
    // The container can be had only once the context has run; asking earlier throws instead of
    // returning an empty one.
    EXPECT_THROW((void)context.Container(), std::logic_error);
    context.Run();
    // The second call must change nothing. One frame then gives a single "tick", where a repeated
    // start could have given two.
    context.Run();
    Runtime.Step(0.016f);
    EXPECT_EQ(g_journal, std::vector<std::string>{"tick"});
    EXPECT_THROW(context.AddInstaller(root.AddComponent<TickerInstaller>()), std::logic_error)
        << "installers are added before the context runs";
}

// Scenes built from a table: the name of each root, its active flag, and where the contexts are.
struct DiscoveryRow
{
    // Also the source of the test's name, once its spaces and commas are removed.
    const char* Case;
    // Called from within the scene's builder, so the objects it creates become part of the scene
    // being loaded.
    std::function<void()> Build;
    const char* Expected; // the name of the object holding the found context, or nullptr
};

class SceneContextDiscoveryTests : public ::testing::TestWithParam<DiscoveryRow>
{
protected:
    engine::Runtime Runtime;
};

// Adds a context without installers, as the search depends only on where it sits and whether it is
// active. The object is returned so that a row can switch it off; a null parent makes it a root.
engine::GameObject& WithContext(const char* name, engine::Transform* parent = nullptr)
{
    auto& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::di::SceneContext>();
    return object;
}

TEST_P(SceneContextDiscoveryTests, FindsTheFirstActiveContextInRootOrderDepthFirst)
{
    // GetParam is static in GoogleTest, so the builder needs no capture to reach the current row.
    Runtime.Scenes().RegisterScene("Scene", [](engine::Scene&) { GetParam().Build(); });
    engine::Scene& scene = Runtime.Scenes().LoadScene("Scene");
    if (GetParam().Expected == nullptr)
    {
        // Both ways of asking are checked: Find reports absence with a null pointer, Get by
        // throwing.
        EXPECT_EQ(engine::di::SceneContext::Find(scene), nullptr);
        try
        {
            (void)engine::di::SceneContext::Get(scene);
            FAIL() << "a scene without an active context must fail";
        }
        catch (const engine::di::ContextNotFound& e)
        {
            EXPECT_STREQ(e.what(), "SceneContext is not found");
        }
        return;
    }
    EXPECT_EQ(engine::di::SceneContext::Get(scene).GameObject().Name(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneContextDiscoveryTests,
    ::testing::Values(DiscoveryRow{"none", [] { engine::GameObject::Create("Plain"); }, nullptr},
                      DiscoveryRow{"inactive object",
                                   [] {
                                       auto& root = engine::GameObject::Create("Root");
                                       WithContext("Child", &root.Transform()).SetActive(false);
                                   },
                                   nullptr},
                      DiscoveryRow{"inactive root",
                                   [] {
                                       // The child holding the context is itself switched on, but
                                       // an inactive parent is enough to hide it from the search.
                                       auto& root = engine::GameObject::Create("Root");
                                       root.SetActive(false);
                                       WithContext("Child", &root.Transform());
                                   },
                                   nullptr},
                      DiscoveryRow{"several",
                                   [] {
                                       // "First" has no context, so the search goes down. "Branch"
                                       // was created before "Shallow" and is followed to its end,
                                       // so "Deep" wins although it lies one level lower.
                                       auto& first = engine::GameObject::Create("First");
                                       auto& branch =
                                           engine::GameObject::Create("Branch", &first.Transform());
                                       WithContext("Deep", &branch.Transform());
                                       WithContext("Shallow", &first.Transform());
                                       WithContext("SecondRoot");
                                   },
                                   "Deep"},
                      DiscoveryRow{"inactive first, active later",
                                   [] {
                                       // An inactive match does not end the search; it moves on to
                                       // the next root.
                                       WithContext("Off").SetActive(false);
                                       WithContext("On");
                                   },
                                   "On"}),
    [](const ::testing::TestParamInfo<DiscoveryRow>& info) {
        // GoogleTest does not accept spaces or commas in test names: "inactive first, active
        // later" becomes "inactivefirstactivelater". New rows must still differ after this
        // removal.
        std::string name = info.param.Case;
        std::erase(name, ' ');
        std::erase(name, ',');
        return name;
    });

} // namespace
