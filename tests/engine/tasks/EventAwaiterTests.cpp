/*
 * Awaits the next raise of a component's event and checks where in the raise the task goes on and
 * what ends a wait that can no longer be raised. AwaitClick() writes to a trace before and after
 * its wait, and the event's other listeners write to the same trace, so its order shows who ran
 * when. A wait ends in one of three ways here: by a raise, by destruction of the owner or by
 * removal of its listener.
 */
#include "engine/tasks/EventAwaiter.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Task;

// Stands for a button: an engine object with a click event that it raises itself.
class Clickable : public engine::Component
{
public:
    engine::Event<> Clicked;
};

Task<> AwaitClick(Clickable& button, std::vector<std::string>& trace,
                  std::shared_ptr<int> /*heldByTheFrame*/ = nullptr)
{
    trace.push_back("waiting");
    // Names the button twice: once for its event and once as the owner whose destruction cancels
    // the wait.
    co_await engine::NextRaise(button.Clicked, button);
    trace.push_back("task resumed");
}

class EventAwaiterTests : public ::testing::Test
{
protected:
    engine::LogCapture _log;
    engine::Runtime _runtime;
    // Members are built in declaration order, so the runtime exists when the object is created.
    // The reference owns nothing and must not be used once the object has been destroyed.
    Clickable& _button = engine::GameObject::Create("Button").AddComponent<Clickable>();
    std::vector<std::string> _trace;
};

TEST_F(EventAwaiterTests, TheTaskResumesAfterTheOwnListenersInsideTheSameRaise)
{
    _button.Clicked.Add([this] { _trace.push_back("button action"); });
    auto task = AwaitClick(_button, _trace);
    _button.Clicked.Add([this] { _trace.push_back("added after the wait began"); });

    _runtime.Step(0.1f);
    EXPECT_FALSE(task.IsDone());
    _button.Clicked.Raise();
    _trace.push_back("raise returned");
    EXPECT_EQ(_trace, (std::vector<std::string>{"waiting", "button action", "task resumed",
                                                "added after the wait began", "raise returned"}))
        << "one click should first run the button's own action, then the rest of the task, inside the raise";

    // A second raise with no task waiting: only the two listeners added by the test are left, and
    // the task is not resumed again.
    _button.Clicked.Raise();
    EXPECT_EQ(_button.Clicked.Count(), 2u) << "the wait's listener goes when the wait ends";
    EXPECT_EQ(std::count(_trace.begin(), _trace.end(), "task resumed"), 1);
}

TEST_F(EventAwaiterTests, DestroyingTheOwnerCancelsTheWaitWithoutResuming)
{
    auto local = std::make_shared<int>(0);
    std::weak_ptr<int> watch = local;
    AwaitClick(_button, _trace, std::move(local)).Forget();
    auto owned = AwaitClick(_button, _trace);

    engine::Object::Destroy(&_button.GameObject());
    _runtime.Step(0.1f); // destroyed at the end of this frame
    _runtime.Step(0.1f);
    EXPECT_TRUE(watch.expired()) << "the forgotten task should be freed once its button is gone";
    EXPECT_TRUE(owned.IsCancelled());
    EXPECT_EQ(std::count(_trace.begin(), _trace.end(), "task resumed"), 0);
    EXPECT_TRUE(_log.Entries().empty()) << "a wait cancelled by destruction logs nothing";
}

TEST_F(EventAwaiterTests, AWaitWhoseListenerWasRemovedIsCancelled)
{
    auto task = AwaitClick(_button, _trace);
    // Removes the wait's own listener too, so no later raise could end the wait.
    _button.Clicked.Clear();
    _runtime.Step(0.1f);
    EXPECT_TRUE(task.IsCancelled()) << "a wait that can no longer be raised should not hang";
}

} // namespace
