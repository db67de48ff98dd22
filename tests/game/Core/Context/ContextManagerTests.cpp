/*
 * Follows a scene switch through ContextManager frame by frame: Load makes the context and keeps a
 * handle at once, the next frame loads the scene and injects the context from the scene's
 * container, and the frame after that finishes the context's Setup. The tests steer one context
 * type through static members and register small scenes for it, with a usable scene context, none,
 * an inactive one or two. They then check what stays current after success and failure, and which
 * loads are still in the handle list or released by Dispose.
 */
#include "game/Core/Context/ContextManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/tasks/FrameAwaiter.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

namespace
{

using Core::Context::ContextManager;
using Core::Context::IContext;

// A service that only the test scenes bind.
struct SceneService
{
    int SetupsSeen = 0;
};

class SceneServiceInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override { container.Bind<SceneService>(); }
};

// A scene context that waits one frame in its set-up, or fails there.
class TestContext : public IContext, public engine::di::Injectable<TestContext>
{
public:
    // Load is given only the type and makes the object itself, so the tests pass the scene address
    // through this static member. It has to be set before Load is called.
    static inline std::string NextScene = "Test/WithContext";
    static inline bool FailSetup = false;

    [[nodiscard]] std::string Scene() const override { return _scene; }
    void Inject(SceneService& service) { Service = &service; }
    engine::Task<> Setup() override
    {
        // This wait makes the set-up end one frame after the scene has loaded, which lets a test
        // look at the state in between.
        co_await engine::NextFrame();
        if (FailSetup)
        {
            throw std::runtime_error("set-up failed");
        }
        // Service is null until Inject has run, so the injection has to come before Setup.
        ++Service->SetupsSeen;
        SetUp = true;
    }

    SceneService* Service = nullptr;
    bool SetUp = false;

private:
    // Copied when the context is made, so a later change of NextScene doesn't redirect a load
    // already under way.
    std::string _scene = NextScene;
};

class ContextManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Static members keep their values from one test to the next, so both are put back to
        // their defaults first.
        TestContext::NextScene = "Test/WithContext";
        TestContext::FailSetup = false;
        _project.Start();
        engine::assets::InstallAssets(_project.Runtime());
        auto& scenes = _project.Runtime().Scenes();
        scenes.RegisterScene("Test/WithContext", [](engine::Scene&) { AddSceneContext("Root"); });
        scenes.RegisterScene("Test/NoContext", [](engine::Scene&) { engine::GameObject::Create("Root"); });
        // This scene does have a scene context, but on an inactive object, so the search is
        // expected to pass it over.
        scenes.RegisterScene("Test/InactiveContext", [](engine::Scene&) {
            engine::GameObject& root = engine::GameObject::Create("Root");
            engine::GameObject& child = engine::GameObject::Create("Child", &root.Transform());
            child.SetActive(false);
            child.AddComponent<engine::di::SceneContext>();
        });
        // Inner is a child of First, and Second is a root of its own. A search that looked at the
        // root objects alone, or went level by level, would find Second before Inner.
        scenes.RegisterScene("Test/TwoContexts", [](engine::Scene&) {
            engine::GameObject& first = engine::GameObject::Create("First");
            engine::GameObject& inner = engine::GameObject::Create("Inner", &first.Transform());
            Install(inner);
            Install(engine::GameObject::Create("Second"));
        });
    }

    static void Install(engine::GameObject& object)
    {
        // The installer is made first because AddInstaller needs it as its argument.
        auto& installer = object.AddComponent<SceneServiceInstaller>();
        object.AddComponent<engine::di::SceneContext>().AddInstaller(installer);
    }
    static void AddSceneContext(const char* name) { Install(engine::GameObject::Create(name)); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _project.Runtime().Step(1.0f / 60.0f);
        }
    }

    [[nodiscard]] ContextManager& Contexts() { return _project.Resolve<ContextManager>(); }

    cafe::test::GameProject _project;
};

TEST_F(ContextManagerTests, LoadInjectsBindsAndAwaitsTheSetUp)
{
    engine::Task<> task = Contexts().Load<TestContext>();
    auto* context = dynamic_cast<TestContext*>(Contexts().Context().get());
    ASSERT_NE(context, nullptr) << "the new context is current before anything is loaded";
    EXPECT_EQ(context->Service, nullptr) << "and not yet injected";
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(Contexts().Handles().size(), 1u) << "the running load is kept";

    Frames(1);
    ASSERT_NE(Contexts().SceneContainer(), nullptr);
    EXPECT_EQ(context->Service, &Contexts().SceneContainer()->Resolve<SceneService>())
        << "the context is injected from the scene's container";
    EXPECT_EQ(&Contexts().SceneContainer()->Resolve<IContext>(), context) << "and bound there as IContext";
    EXPECT_FALSE(task.IsDone()) << "the switch waits for the set-up";

    Frames(1);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(context->SetUp);
    EXPECT_TRUE(Contexts().Handles().empty()) << "the finished load is let go of";
}

TEST_F(ContextManagerTests, FirstActiveSceneContextInRootOrderIsTaken)
{
    TestContext::NextScene = "Test/TwoContexts";
    engine::Task<> task = Contexts().Load<TestContext>();
    Frames(2);
    ASSERT_TRUE(task.IsSucceeded());
    auto* first = engine::di::SceneContext::Find(engine::Runtime::Current().Scenes().ActiveScene());
    EXPECT_EQ(Contexts().SceneContainer(), &first->Container());
    EXPECT_EQ(first->GameObject().Name(), "Inner") << "depth-first within the first root";
}

struct MissingCase
{
    const char* Name;
    const char* Scene;
};

class SceneContextMissingTests : public ContextManagerTests, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(SceneContextMissingTests, FailsAfterTheSceneHasReplacedThePreviousOne)
{
    TestContext::NextScene = GetParam().Scene;
    engine::Task<> task = Contexts().Load<TestContext>();
    // One frame is enough here: the failure comes from the missing scene context, before Setup and
    // its extra frame are reached.
    Frames(1);
    ASSERT_TRUE(task.IsFailed());
    try
    {
        task.Result();
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "SceneContext is not found");
    }
    EXPECT_EQ(engine::Runtime::Current().Scenes().ActiveScene().Address(), GetParam().Scene)
        << "the scene stays loaded";
    EXPECT_NE(Contexts().Context(), nullptr) << "the context keeps the new object";
    EXPECT_TRUE(Contexts().Handles().empty()) << "a load that finished, even into a failure, is let go of";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneContextMissingTests,
                         ::testing::Values(MissingCase{"NoContext", "Test/NoContext"},
                                           MissingCase{"OnlyOnAnInactiveObject", "Test/InactiveContext"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ContextManagerTests, FailedSetUpLeavesTheSceneAndTheFailedContext)
{
    TestContext::FailSetup = true;
    engine::Task<> task = Contexts().Load<TestContext>();
    // Taken before the frames run, so that the later comparison shows that the very object whose
    // set-up failed is still current.
    const IContext* context = Contexts().Context().get();
    // The first frame loads the scene and the second resumes Setup, which then throws.
    Frames(2);
    ASSERT_TRUE(task.IsFailed());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(Contexts().Context().get(), context);
    EXPECT_EQ(engine::Runtime::Current().Scenes().ActiveScene().Address(), "Test/WithContext");
}

TEST_F(ContextManagerTests, DisposeReleasesOnlyTheLoadsStillRunning)
{
    engine::Task<> first = Contexts().Load<TestContext>();
    // A copy, because the entry leaves the list when the load finishes; the copy can still tell
    // whether Dispose released it.
    const auto done = Contexts().Handles().at(0);
    Frames(2);
    ASSERT_TRUE(first.IsSucceeded());
    engine::Task<> second = Contexts().Load<TestContext>();
    ASSERT_EQ(Contexts().Handles().size(), 1u) << "only the running load is kept";
    const auto pending = Contexts().Handles()[0];
    // No frame has run since the second Load, so that load is still waiting when Dispose is
    // called.
    Contexts().Dispose();
    EXPECT_FALSE(done.Released()) << "a completed load is not released";
    EXPECT_TRUE(pending.Released()) << "a running load is released";
    EXPECT_TRUE(Contexts().Handles().empty());
    second.Forget();
}

TEST_F(ContextManagerTests, ALongSessionOfSwitchesKeepsNoFinishedLoad)
{
    for (int visit = 0; visit < 50; ++visit)
    {
        // Even visits load one scene and odd visits the other, so two visits in a row never ask
        // for the same scene.
        TestContext::NextScene = visit % 2 == 0 ? "Test/WithContext" : "Test/TwoContexts";
        engine::Task<> task = Contexts().Load<TestContext>();
        ASSERT_EQ(Contexts().Handles().size(), 1u) << "visit " << visit;
        Frames(2);
        ASSERT_TRUE(task.IsSucceeded()) << "visit " << visit;
        ASSERT_TRUE(Contexts().Handles().empty()) << "visit " << visit;
    }
}

} // namespace
