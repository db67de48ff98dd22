/*
 * Exercises a signal bus on which an object and one of its methods subscribe as a pair to a signal
 * type. The fixture declares the signals on a project bus; some tests add a scene bus as its
 * child, which relies on those declarations. Handlers append a line to one shared list, and firing
 * is synchronous, so the list is complete when TryFire returns and comparing it checks both who
 * was called and in what order.
 */
#include "engine/signals/SignalBus.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct LevelFinishSignal
{
    bool IsWin;
};
struct AmountChangedSignal
{
    int NewAmount;
};
// Declared without OptionalSubscribers and never subscribed to, so that firing it brings the
// warning.
struct QuietSignal
{
};
// Kept out of the fixture's declarations, so that firing it or subscribing to it is a mistake.
struct UndeclaredSignal
{
};

std::vector<std::string> g_calls;

// Offers the handler forms a bus accepts: the signal by reference, by value, or no parameter at
// all. The name tells the objects apart in g_calls.
class Listener
{
public:
    explicit Listener(std::string name) : _name(std::move(name)) {}
    void OnFinish(const LevelFinishSignal& signal)
    {
        g_calls.push_back(_name + (signal.IsWin ? " won" : " lost"));
    }
    void OnFinishByValue(LevelFinishSignal /*signal*/) { g_calls.push_back(_name + " by value"); }
    // With no parameter to deduce the signal from, subscribing this method needs the type spelled
    // out, as in Subscribe<LevelFinishSignal>.
    void OnAnything() { g_calls.push_back(_name + " without signal"); }
    void OnAmount(const AmountChangedSignal& signal)
    {
        g_calls.push_back(_name + " " + std::to_string(signal.NewAmount));
    }

private:
    std::string _name;
};

class SignalBusTests : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the runtime and the bus already exist when
    // the signals are declared.
    SignalBusTests()
    {
        g_calls.clear();
        Project.DeclareSignal<LevelFinishSignal>();
        Project.DeclareSignal<AmountChangedSignal>(engine::signals::OptionalSubscribers);
        Project.DeclareSignal<QuietSignal>();
    }
    engine::Runtime Runtime;
    engine::signals::SignalBus Project;
    Listener First{"first"};
    Listener Second{"second"};
    Listener Third{"third"};
};

// Second subscribes before First, so the expected order can come only from the subscriptions and
// not from the order of the objects.
TEST_F(SignalBusTests, FiresSynchronouslyInSubscriptionOrderWithEveryHandlerForm)
{
    Project.Subscribe(&Second, &Listener::OnFinish);
    Project.Subscribe(&First, &Listener::OnFinishByValue);
    Project.Subscribe<LevelFinishSignal>(&Third, &Listener::OnAnything);
    Project.TryFire(LevelFinishSignal{true});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second won", "first by value", "third without signal"}));
}

TEST_F(SignalBusTests, UnsubscribingWithTheSamePairRemovesOnlyThatSubscription)
{
    Project.Subscribe(&First, &Listener::OnFinish);
    Project.Subscribe(&Second, &Listener::OnFinish);
    Project.Subscribe<LevelFinishSignal>(&First, &Listener::OnAnything);
    Project.Unsubscribe(&First, &Listener::OnFinish);
    Project.TryFire(LevelFinishSignal{false});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second lost", "first without signal"}))
        << "same method on another object, and another method of the same object, stay subscribed";
    Project.Unsubscribe(&First, &Listener::OnFinish);
    // Two remain, Second with OnFinish and First with OnAnything; the repeated call took neither.
    EXPECT_EQ(Project.SubscriberCount<LevelFinishSignal>(), 2u) << "unsubscribing twice is harmless";
}

// First subscribes on the scene bus before Second does on the project bus, yet Second is called
// first. Within the scene, First and Third keep their own order.
TEST_F(SignalBusTests, ProjectHandlersRunBeforeSceneHandlersWheneverTheySubscribed)
{
    engine::signals::SignalBus scene(engine::signals::SignalBus::ChildOf{Project});
    scene.Subscribe(&First, &Listener::OnFinish);
    Project.Subscribe(&Second, &Listener::OnFinish);
    scene.Subscribe(&Third, &Listener::OnFinish);

    scene.TryFire(LevelFinishSignal{true});
    Project.TryFire(LevelFinishSignal{false});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second won", "first won", "third won", "second lost",
                                                 "first lost", "third lost"}))
        << "a signal fired on either bus reaches the project's handlers, then the scene's, each in order";
}

TEST_F(SignalBusTests, EndingASceneBusDropsItsSubscriptionsAndKeepsTheProjectOnes)
{
    Project.Subscribe(&First, &Listener::OnFinish);
    {
        engine::signals::SignalBus scene(engine::signals::SignalBus::ChildOf{Project});
        scene.Subscribe(&Second, &Listener::OnFinish);
        scene.Subscribe(&Third, &Listener::OnAmount);
        // Drops the scene's two subscriptions but not the project's. The Unsubscribe after it
        // finds nothing to remove and does no harm, so the count is 1.
        scene.UnsubscribeAll();
        scene.Unsubscribe(&Second, &Listener::OnFinish);
        EXPECT_EQ(Project.SubscriberCount<LevelFinishSignal>(), 1u);
        // Subscribed again so that the end of the block has a handler to drop; otherwise
        // UnsubscribeAll would already have done the work under test.
        scene.Subscribe(&Second, &Listener::OnFinish);
    }
    Project.TryFire(LevelFinishSignal{true});
    EXPECT_EQ(g_calls, std::vector<std::string>{"first won"})
        << "a destroyed scene bus leaves no handler behind";
}

// The silent signal is fired first, because the log gathers entries from both firings and must
// still be empty at the first check.
TEST_F(SignalBusTests, FiringWithoutSubscribersWarnsUnlessSubscribersAreOptional)
{
    engine::LogCapture log;
    Project.TryFire(AmountChangedSignal{3});
    EXPECT_TRUE(log.Entries().empty()) << "a signal with optional subscribers is fired silently";
    Project.TryFire(QuietSignal{});
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{"signal QuietSignal was fired with no subscriber"});
}

TEST_F(SignalBusTests, MistakesAreErrors)
{
    engine::signals::SignalBus scene(engine::signals::SignalBus::ChildOf{Project});
    EXPECT_THROW(scene.TryFire(UndeclaredSignal{}), std::logic_error);
    EXPECT_THROW(Project.Subscribe<UndeclaredSignal>(&First, &Listener::OnAnything), std::logic_error);
    EXPECT_THROW(scene.DeclareSignal<UndeclaredSignal>(), std::logic_error) << "scenes declare no signals";
    // The fixture has declared this signal already, and a second declaration is refused.
    EXPECT_THROW(Project.DeclareSignal<QuietSignal>(), std::logic_error);
    Project.Subscribe(&First, &Listener::OnFinish);
    // The pair sits on the project bus and the scene still refuses it, so the rule spans parent
    // and child. Otherwise one firing would call the handler twice.
    EXPECT_THROW(scene.Subscribe(&First, &Listener::OnFinish), std::logic_error) << "a pair subscribes once";
    // EXPECT_THROW checks only the type, so the exception is caught here to compare its text,
    // which names the signal and where to declare it.
    try
    {
        Project.TryFire(UndeclaredSignal{});
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ(e.what(),
                     "firing signal UndeclaredSignal, which is not declared; declare it on the project "
                     "signal bus");
    }
}

// A handler that changes the subscriptions of the signal being fired.
class Meddler
{
public:
    // Bus and Victim are borrowed and must be set before the signal fires, since OnFinish calls
    // through Bus.
    engine::signals::SignalBus* Bus = nullptr;
    Listener* Victim = nullptr;
    void OnFinish(const LevelFinishSignal& /*signal*/)
    {
        g_calls.push_back("meddler");
        Bus->Unsubscribe(Victim, &Listener::OnFinish);
        Bus->Subscribe<LevelFinishSignal>(Victim, &Listener::OnAnything);
    }
};

// The meddler subscribes first, so it acts before Second's turn comes. Second's OnFinish is then
// gone and its OnAnything is too new for this firing, which leaves the meddler's line alone in the
// list.
TEST_F(SignalBusTests, HandlerRemovedDuringAFiringIsNotCalledAndOneAddedWaitsForTheNext)
{
    Meddler meddler{&Project, &Second};
    Project.Subscribe(&meddler, &Meddler::OnFinish);
    Project.Subscribe(&Second, &Listener::OnFinish);
    Project.TryFire(LevelFinishSignal{true});
    EXPECT_EQ(g_calls, std::vector<std::string>{"meddler"});
}

} // namespace
