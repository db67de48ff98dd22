/*
 * Checks a task that waits for the next click on a button. TutorialStep writes to a trace before
 * and after the wait, and listeners and tests write to the same trace, so its order shows exactly
 * when the task resumes.
 */
#include "engine/ui/NextClick.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using engine::Task;
using engine::ui::Button;

// Holds both arguments by reference across the wait, so the trace must outlive the task.
Task<> TutorialStep(Button& button, std::vector<std::string>& trace)
{
    trace.push_back("step shown");
    co_await engine::ui::NextClick(button);
    trace.push_back("step completed");
}

class NextClickTests : public ::testing::Test
{
protected:
    // Members are initialised in this order: the log captures before the runtime starts, and the
    // runtime exists before the button is created.
    engine::LogCapture _log;
    engine::Runtime _runtime;
    Button& _button = engine::GameObject::Create("Play").AddComponent<Button>();
    std::vector<std::string> _trace;
};

TEST_F(NextClickTests, OneClickRunsTheButtonsActionThenTheWaitingTask)
{
    _button.OnClick.AddPersistentListener([this] { _trace.push_back("bound in the template"); });
    _button.OnClick.AddListener([this] { _trace.push_back("added in code"); });
    auto step = TutorialStep(_button, _trace);
    _runtime.Step(0.1f);

    _button.Press();
    // Written after Press returns, so a task resumed on a later frame would put "step completed"
    // behind it.
    _trace.push_back("click handled");
    EXPECT_EQ(_trace, (std::vector<std::string>{"step shown", "bound in the template", "added in code",
                                                "step completed", "click handled"}))
        << "the task should resume after the button's own listeners, inside the same click";
    EXPECT_TRUE(step.IsSucceeded());
    // The two left are the persistent listener and the one added in code.
    EXPECT_EQ(_button.OnClick.ListenerCount(), 2u) << "the wait's listener should be gone";
}

TEST_F(NextClickTests, DestroyingTheButtonCancelsTheWait)
{
    auto step = TutorialStep(_button, _trace);
    // The _button reference must not be used after this.
    engine::Object::Destroy(&_button.GameObject());
    _runtime.Step(0.1f);
    _runtime.Step(0.1f);
    EXPECT_TRUE(step.IsCancelled()) << "a step whose button is gone should stop";
    EXPECT_EQ(std::count(_trace.begin(), _trace.end(), "step completed"), 0);
    EXPECT_TRUE(_log.Entries().empty()) << "and log nothing";
}

} // namespace
