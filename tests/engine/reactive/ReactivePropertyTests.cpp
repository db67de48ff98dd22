/*
 * Checks when a ReactiveProperty calls its observers: once on subscribing, with the current value,
 * and again on each real change. SetValue runs the observers before it returns, so the tests can
 * look at the recorded values straight away. Disposing a Subscription ends the calls; letting the
 * handle go out of scope does not.
 */
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

TEST(ReactivePropertyTests, ASubscriberGetsTheCurrentValueThenEachChange)
{
    engine::ReactiveProperty<float> timeLeft(0.0f);
    std::vector<float> seen;
    (void)timeLeft.Subscribe([&](const float& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<float>{0.0f}) << "subscribing should deliver the current value at once";

    // Repeats of 60 and 59.5 are skipped, but the final 60 is delivered: a new value is compared
    // with the current one, not with earlier ones.
    for (float v : {60.0f, 60.0f, 59.5f, 59.5f, 60.0f})
    {
        timeLeft.SetValue(v);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 60.0f, 59.5f, 60.0f}))
        << "only a value different from the current one is a change";
    EXPECT_EQ(timeLeft.Value(), 60.0f);
}

TEST(ReactivePropertyTests, ObserversRunInSubscriptionOrderUntilDisposed)
{
    engine::ReactiveProperty<std::string> value("a");
    std::vector<std::string> trace;
    auto first = value.Subscribe([&](const std::string& v) { trace.push_back("first " + v); });
    (void)value.Subscribe([&](const std::string& v) { trace.push_back("second " + v); });
    value.SetValue("b");
    first.Dispose();
    first.Dispose(); // twice is harmless
    value.SetValue("c");
    EXPECT_EQ(trace, (std::vector<std::string>{"first a", "second a", "first b", "second b", "second c"}));
    EXPECT_EQ(value.ObserverCount(), 1u);
}

TEST(ReactivePropertyTests, DroppingASubscriptionKeepsItAndDisposingAfterTheSourceIsHarmless)
{
    auto value = std::make_unique<engine::ReactiveProperty<int>>(1);
    int calls = 0;
    engine::Subscription kept;
    {
        // This handle dies at the end of the block while the other moves to kept, so both ways of
        // holding a subscription are covered.
        auto dropped = value->Subscribe([&](const int&) { ++calls; });
        kept = value->Subscribe([&](const int&) { ++calls; });
    }
    value->SetValue(2);
    // Two calls on subscribing plus two for the change to 2.
    EXPECT_EQ(calls, 4) << "a subscription that is merely dropped stays subscribed";
    value.reset();
    // The property is already gone, so the handle must cope with outliving its source.
    kept.Dispose();
}

TEST(ReactivePropertyTests, AnObserverMayChangeTheValue)
{
    engine::ReactiveProperty<int> value(0);
    std::vector<int> seen;
    (void)value.Subscribe([&](const int& v) {
        // Without this condition the observer would also react to the initial 0 and to its own 2.
        if (v == 1)
        {
            value.SetValue(2);
        }
    });
    (void)value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(1);
    // The nested value wins: the outer SetValue(1) must not put 1 back once its observers have
    // run.
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end()) << "the nested change is delivered";
}

} // namespace
