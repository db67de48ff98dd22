// What one run keeps ends with its runtime: a new Runtime starts with none of an earlier one's
// state, while what the program set up before any runtime reaches every runtime.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/di/AssetInstallerRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// Destructors write here while a runtime ends, so it has to outlive the runtime. Other tests that
// destroy a ReadsAtItsEnd add lines too, so a test that compares the journal clears it first.
std::vector<std::string> g_journal;

// Locals are found by their type. The starting 0 is how the tests tell a fresh counter from one
// that was changed.
struct Counter
{
    int Value = 0;
};

// Notes its end, and what of its run it can still see then.
struct Noting
{
    std::string Name;
    ~Noting() { g_journal.push_back("local " + Name); }
};

class ReadsAtItsEnd : public engine::Component
{
protected:
    // FindLocal only looks, so the check does not make the counter it asks about. Had the locals
    // gone before the objects, this would note "nothing".
    void OnDestroy() override
    {
        const Counter* counter = engine::Runtime::Current().FindLocal<Counter>();
        g_journal.push_back("object sees " +
                            (counter ? std::to_string(counter->Value) : std::string("nothing")));
    }
};

// The counter through the facade, with the stand-in while no runtime runs.
Counter& CounterOfTheRun() { return engine::RunLocal<Counter, engine::OutsideRun::StandIn>(); }

// It has no behaviour; the registry tests need only a component type they can tell from the
// others.
class Marker : public engine::Component
{
};

TEST(RunLocalTests, ALocalIsOnePerRuntimeAndANewRuntimeStartsWithoutIt)
{
    {
        engine::Runtime runtime;
        // FindLocal gives null until Local has made the object; after that both give the same
        // address.
        EXPECT_EQ(runtime.FindLocal<Counter>(), nullptr);
        runtime.Local<Counter>().Value = 7;
        EXPECT_EQ(&runtime.Local<Counter>(), runtime.FindLocal<Counter>());
        EXPECT_EQ(CounterOfTheRun().Value, 7) << "the facade reaches the current runtime's local";
    }
    engine::Runtime next;
    // This is asked before the facade is used, because the facade returns a reference and so needs
    // a counter to exist.
    EXPECT_EQ(next.FindLocal<Counter>(), nullptr);
    EXPECT_EQ(CounterOfTheRun().Value, 0);
}

TEST(RunLocalTests, LocalsEndAfterTheRunsObjectsTheLatestMadeFirst)
{
    g_journal.clear();
    {
        engine::Runtime runtime;
        runtime.Local<Counter>().Value = 3;
        runtime.Local<Noting>().Name = "first";
        // A type has one local per runtime, so the second Noting is held by a unique_ptr to count
        // as another type. The pointer starts empty, so the assignment destroys nothing and adds
        // no line to the journal.
        runtime.Local<std::unique_ptr<Noting>>() = std::make_unique<Noting>();
        runtime.Local<std::unique_ptr<Noting>>()->Name = "second";
        engine::GameObject::Create("Reader").AddComponent<ReadsAtItsEnd>();
    }
    // The order made was counter, "first", "second". The reader's object ends while the counter
    // still holds 3, then the locals go in reverse; the counter itself notes nothing.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"object sees 3", "local second", "local first"}));
}

// Asks for the run's counter as it ends, after the counter itself has gone.
struct AsksAtItsEnd
{
    ~AsksAtItsEnd()
    {
        g_journal.push_back("asks and finds " +
                            std::to_string(engine::Runtime::Current().Local<Counter>().Value));
    }
};

TEST(RunLocalTests, ALocalAskedForAfterItWentIsMadeAfreshNotTheOneThatWent)
{
    g_journal.clear();
    {
        // Made first, this local ends last, when the counter holding 4 has already gone. Its
        // destructor asks for the counter again and must get a new one with 0, not a reference to
        // the dead one.
        engine::Runtime runtime;
        (void)runtime.Local<AsksAtItsEnd>();
        runtime.Local<Counter>().Value = 4;
        EXPECT_EQ(runtime.Local<Counter>().Value, 4) << "asked for again, the same counter";
    }
    EXPECT_EQ(g_journal, std::vector<std::string>{"asks and finds 0"});
}

TEST(RunLocalTests, OutsideAnyRuntimeOneStandInServesAllCode)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    CounterOfTheRun().Value = 5;
    EXPECT_EQ(CounterOfTheRun().Value, 5);
    {
        engine::Runtime runtime;
        EXPECT_EQ(CounterOfTheRun().Value, 0) << "a runtime does not see the stand-in";
    }
    EXPECT_EQ(CounterOfTheRun().Value, 5);
    CounterOfTheRun().Value = 0;
}

TEST(RunLocalTests, ClicksAndTheLocatorOfOneRunDoNotReachTheNext)
{
    {
        engine::Runtime runtime;
        engine::PointerInput::QueueClick({10.0f, 20.0f});
        engine::PointerInput::SetLocator([](const engine::GameObject&) {
            return engine::Vector2{1.0f, 2.0f};
        });
        auto& object = engine::GameObject::Create("Object");
        // This shows the locator works in its own run, so the empty answer in the next run means
        // that it has gone.
        EXPECT_TRUE(engine::PointerInput::ScreenCentreOf(object).has_value());
    }
    engine::Runtime next;
    EXPECT_TRUE(engine::PointerInput::TakeQueuedClicks().empty()) << "a click left unread ended with its run";
    EXPECT_FALSE(engine::PointerInput::ScreenCentreOf(engine::GameObject::Create("Object")).has_value())
        << "the next run has no locator until its UI installs one";
}

// A run draws from a random source of its own, so a seeded run repeats itself whatever ran
// before it in the process; a run's quit request, screen size and reachability end with it.
TEST(RunLocalTests, TheRandomSourceAndTheApplicationsStateAreOnePerRun)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    engine::Random::InitState(9);
    const int outsideFirst = engine::Random::Range(0, 1000000);
    std::vector<int> inRun;
    {
        engine::Runtime runtime;
        engine::Random::InitState(9);
        for (int i = 0; i < 5; ++i)
        {
            inRun.push_back(engine::Random::Range(0, 1000000));
        }
        engine::Application::Quit();
        engine::Application::SetInternetReachable(false);
        engine::Screen::SetSize(640, 480);
    }
    EXPECT_EQ(inRun[0], outsideFirst) << "the same seed gives the same numbers";
    // The source outside has drawn once since it was seeded with 9, so its next number is the
    // second of that sequence, which the run recorded as inRun[1]. Had the run shared the source,
    // its reseeding and five draws would have left the sixth number here.
    EXPECT_EQ(engine::Random::Range(0, 1000000), inRun[1])
        << "the run's draws did not move the source outside it";
    engine::Runtime next;
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "a new run is not asked to quit";
    EXPECT_TRUE(engine::Application::InternetReachable());
    EXPECT_EQ(engine::Screen::Width(), 1920);
    EXPECT_EQ(engine::Screen::Height(), 1080);
}

// The application's run state has no stand-in: reaching it while no runtime runs names the
// state and the fix.
TEST(RunLocalTests, StateRefusedOutsideARunSaysSo)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    try
    {
        (void)engine::Screen::Width();
        // FAIL records the failure and leaves the test, so a read that throws nothing cannot pass
        // unnoticed.
        FAIL() << "the screen was read outside a run";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what())
                      .find("is state of one run and no runtime runs: create the "
                            "engine::Runtime first"),
                  std::string::npos)
            << error.what();
    }
}

TEST(RunLocalTests, TypesRegisteredInARunAreKnownToThatRunOnly)
{
    {
        engine::Runtime runtime;
        engine::assets::ComponentRegistry::Register<Marker>("RunOnlyMarker");
        EXPECT_NE(engine::assets::ComponentRegistry::Find("RunOnlyMarker"), nullptr);
        // The factory is never called here; only the presence of its name is asked about, so
        // returning null is enough.
        engine::di::AssetInstallerRegistry::Register(
            "RunOnlyInstaller", [](const engine::assets::ConfigAsset&) { return nullptr; });
        EXPECT_TRUE(engine::di::AssetInstallerRegistry::Has("RunOnlyInstaller"));
    }
    engine::Runtime next;
    EXPECT_EQ(engine::assets::ComponentRegistry::Find("RunOnlyMarker"), nullptr);
    EXPECT_FALSE(engine::di::AssetInstallerRegistry::Has("RunOnlyInstaller"));
}

TEST(RunLocalTests, TypesRegisteredBeforeAnyRuntimeReachEveryRuntime)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    // No test here takes back a start-up registration, so the entry remains for later tests and
    // each such test uses a name of its own.
    engine::assets::ComponentRegistry::Register<Marker>("StartUpMarker");
    // The second round shows that the end of the first runtime did not take the entry with it, and
    // the count of one that the name is not listed again for each run.
    for (int run = 0; run < 2; ++run)
    {
        engine::Runtime runtime;
        const auto* type = engine::assets::ComponentRegistry::Find("StartUpMarker");
        ASSERT_NE(type, nullptr) << "run " << run;
        EXPECT_EQ(type->Name, "StartUpMarker");
        const auto names = engine::assets::ComponentRegistry::Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "StartUpMarker"), 1);
    }
}

TEST(RunLocalTests, ARunsOwnRegistrationComesBeforeTheStartUpOneOfTheSameName)
{
    engine::assets::ComponentRegistry::Register<Marker>("Overridden");
    {
        engine::Runtime runtime;
        engine::assets::ComponentRegistry::Register<ReadsAtItsEnd>("Overridden");
        auto& object = engine::GameObject::Create("Object");
        // Both entries have the same name, so the component that Add puts on the object tells
        // which of them was found.
        engine::assets::ComponentRegistry::Find("Overridden")->Add(object);
        EXPECT_NE(object.GetComponent<ReadsAtItsEnd>(), nullptr);
        const auto names = engine::assets::ComponentRegistry::Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "Overridden"), 1) << "each name is listed once";
        engine::Object::Destroy(&object);
        // Destroy leaves the removal pending and the flush carries it out now, while the run is
        // still going. The component's OnDestroy then adds a line to the journal.
        runtime.FlushDestroyed();
    }
    engine::Runtime next;
    auto& object = engine::GameObject::Create("Object");
    engine::assets::ComponentRegistry::Find("Overridden")->Add(object);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr) << "the next run sees the start-up entry again";
}

TEST(RunLocalTests, TheCatalogChosenInARunEndsWithIt)
{
    {
        engine::Runtime runtime;
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
        // This proves that the switch took effect, so the next run's root is a real return and not
        // a choice that never happened.
        EXPECT_TRUE(engine::assets::AssetCatalog::Current().Contains("Templates/Card"));
    }
    engine::Runtime next;
    EXPECT_EQ(engine::assets::AssetCatalog::Current().Root(), CAFE_SOURCE_ASSETS)
        << "the next run starts from the program's own assets";
}

TEST(RunLocalTests, ACatalogChosenBeforeAnyRuntimeIsWhereEveryRuntimeStarts)
{
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
    const engine::assets::AssetCatalog* first = nullptr;
    {
        engine::Runtime runtime;
        first = &engine::assets::AssetCatalog::Current();
        EXPECT_EQ(first->Root(), CAFE_TEST_FIXTURES "/ui");
    }
    {
        engine::Runtime runtime;
        EXPECT_EQ(engine::assets::AssetCatalog::Current().Root(), CAFE_TEST_FIXTURES "/ui");
        // The run moves to a third root first, so that Reset has something to undo. It must land
        // on "/ui", the root chosen before the run, and not on the program's own assets.
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/di");
        engine::assets::AssetCatalog::Reset();
        EXPECT_EQ(engine::assets::AssetCatalog::Current().Root(), CAFE_TEST_FIXTURES "/ui")
            << "a reset in a run goes back to where the run started";
    }
    // Outside a run, Reset drops the start-up choice itself. Without it, runtimes in later tests
    // would begin from the fixture assets.
    engine::assets::AssetCatalog::Reset();
    EXPECT_EQ(engine::assets::AssetCatalog::Current().Root(), CAFE_SOURCE_ASSETS);
}

TEST(RunLocalTests, AnOperationLeftPendingEndsWithItsRun)
{
    {
        engine::Runtime runtime;
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
        engine::assets::InstallAssets(runtime);
        (void)engine::assets::AssetLoader::InstantiateAsync("Templates/Card");
        // No Step follows the request, so the operation is still waiting when its runtime ends.
        EXPECT_EQ(engine::assets::AssetLoader::PendingCount(), 1u);
    }
    engine::Runtime next;
    EXPECT_EQ(engine::assets::AssetLoader::PendingCount(), 0u);
    // A step gives an operation left over from the earlier run its chance to finish; if one had
    // survived, its card could appear among the root objects.
    next.Step(1.0f / 60.0f);
    EXPECT_TRUE(next.Scenes().ActiveScene().RootObjects().empty()) << "nothing of the earlier run is built";
}

} // namespace
