#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Event;

// A raise calls the listeners present when it began; one removed meanwhile is not called, one
// added meanwhile waits for the next raise; clearing during a raise stops it.
TEST(EventTests, ListenersChangedDuringARaiseFollowTheRaisesRules)
{
    Event<int> event;
    std::vector<std::string> calls;
    Event<int>::ListenerId second = 0;
    event.Add([&](int) {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&](int) { calls.push_back("added"); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int) { calls.push_back("third"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.Count(), 3u);
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));

    Event<> clearing;
    int after = 0;
    clearing.Add([&] { clearing.Clear(); });
    clearing.Add([&] { ++after; });
    clearing.Raise();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(clearing.Empty());
}

// A nested raise sees the listeners of its own start, and an event destroyed by its own
// listener lets the raise end without calling the rest.
TEST(EventTests, NestedRaisesAndAnEventDestroyedByItsListener)
{
    Event<int> event;
    std::vector<int> seen;
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth == 0)
        {
            event.Raise(1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));

    auto owned = std::make_unique<Event<>>();
    int later = 0;
    owned->Add([&] { owned.reset(); });
    owned->Add([&] { ++later; });
    owned->Raise();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 0);
}

// Member listeners are removed by the same (object, method) pair; copies keep the listeners.
TEST(EventTests, MemberListenersAndCopies)
{
    struct Counter
    {
        int Calls = 0;
        void Hear(int) { ++Calls; }
        void Other(int) {}
    } counter;
    Event<int> event;
    event.Add(&counter, &Counter::Hear);
    event.Remove(&counter, &Counter::Other);
    Event<int> copy = event;
    event.Raise(1);
    copy.Raise(1);
    EXPECT_EQ(counter.Calls, 2);
    event.Remove(&counter, &Counter::Hear);
    event.Raise(1);
    EXPECT_EQ(counter.Calls, 2);
    EXPECT_EQ(copy.Count(), 1u);
}

} // namespace
