/*
 * Pins down what one Runtime::Step does and in which order. Hooks and component callbacks append
 * strings to a log, and each test compares the whole log, so a missing, extra or misplaced call
 * fails it. Objects and the clock are reached through static calls that name no runtime, so a test
 * constructs its Runtime before it uses them. The cases cover phase order, time scaling, changes
 * to the hooks from inside a hook, and the pause and quit messages.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace
{

// Outlives a single test, so a test that reads it has to clear it first.
std::vector<std::string> g_order;

class Updater : public engine::Component
{
public:
    engine::Routine Loop()
    {
        for (;;)
        {
            // The wait comes before the push, so starting the routine records nothing and each
            // later resume adds exactly one entry.
            co_await engine::NextFrame();
            g_order.push_back("routine");
        }
    }

protected:
    void Update() override { g_order.push_back("update"); }
    void OnDestroy() override { g_order.push_back("destroy"); }
};

TEST(RuntimeFrameOrderTests, OneFrameRunsItsStepsInTheFixedOrder)
{
    g_order.clear();
    engine::Runtime runtime;
    for (auto phase : {engine::FramePhase::Input, engine::FramePhase::Tick, engine::FramePhase::Tasks,
                       engine::FramePhase::Render})
    {
        // The entry carries the numeric value of the phase, so the expected list also fixes the
        // enum values: Input gives hook0, Tick hook2, Tasks hook3 and Render hook6.
        runtime.AddHook(phase,
                        [phase] { g_order.push_back("hook" + std::to_string(static_cast<int>(phase))); });
    }
    auto& updater = engine::GameObject::Create("U").AddComponent<Updater>();
    updater.StartRoutine(updater.Loop());
    runtime.Step(0.016f);
    // The first frame is only a warm-up that gets the component and its routine going; its entries
    // are dropped so that the comparison sees one ordinary frame.
    g_order.clear();

    // Destruction is requested before the frame, yet the object still gets its update and its
    // routine step. OnDestroy comes after both and before the Render hook.
    engine::Object::Destroy(&updater.GameObject());
    runtime.Step(0.016f);
    EXPECT_EQ(g_order,
              (std::vector<std::string>{"hook0", "update", "hook2", "hook3", "routine", "destroy", "hook6"}))
        << "input, updates, DI tick, task continuations, routines, destruction, render";
}

TEST(RuntimeFrameOrderTests, ClockScalesDeltaAndCountsFrames)
{
    engine::Runtime runtime;
    runtime.Step(0.5f);
    // The first step left 0.5 s on the clock. With scale 0 the second adds 0.5 * 0 = 0 to game
    // time, while the frame count and the unscaled delta still advance.
    engine::Time::SetTimeScale(0.0f);
    runtime.Step(0.5f);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f) << "time scale 0 holds game time";
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart(), 0.5);
    // 0.25 s at scale 2 adds 0.5, which takes the total from 0.5 to 1.0. These values are exact in
    // binary, so no rounding disturbs the sum.
    engine::Time::SetTimeScale(2.0f);
    runtime.Step(0.25f);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart(), 1.0);
    // Negative and NaN scales both read back as 0, so game time can neither run backwards nor
    // become NaN.
    for (float bad : {-1.0f, std::nanf("")})
    {
        engine::Time::SetTimeScale(bad);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "a scale of " << bad << " holds game time still";
    }
}

TEST(RuntimeFrameOrderTests, HookMayRemoveItself)
{
    engine::Runtime runtime;
    int calls = 0;
    engine::Runtime::HookId id = 0;
    // The lambda captures id by reference because AddHook returns it only after the lambda has
    // been made; a copy would still hold 0.
    id = runtime.AddHook(engine::FramePhase::Tasks, [&] {
        ++calls;
        runtime.RemoveHook(id);
    });
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_EQ(calls, 1);
}

// A hook may change its phase's hooks while the phase runs: one it removes does not run any
// more, one it adds waits for the next frame; the tasks' hooks run in the order of their steps.
TEST(RuntimeFrameOrderTests, HooksAddedOrRemovedDuringTheirPhaseWaitOrStop)
{
    engine::Runtime runtime;
    std::vector<std::string> log;
    // Captured by reference and filled in further down, so the first hook sees the real id when
    // the frame runs. In the second frame it removes the same id again, and the log shows that
    // this changes nothing.
    engine::Runtime::HookId removed = 0;
    bool added = false;
    runtime.AddHook(engine::FramePhase::Tick, [&] {
        log.push_back("first");
        runtime.RemoveHook(removed);
        // Without the flag, the hook would register one more "added" in each frame.
        if (!added)
        {
            added = true;
            runtime.AddHook(engine::FramePhase::Tick, [&] { log.push_back("added"); });
        }
    });
    removed = runtime.AddHook(engine::FramePhase::Tick, [&] { log.push_back("removed"); });
    runtime.AddHook(engine::FramePhase::Tick, [&] { log.push_back("last"); });
    // Registered before PostedActions but expected after it: the step decides the order here, not
    // the order of registration.
    runtime.AddHook(engine::TasksStep::FrameCallbacks, [&] { log.push_back("frame callbacks"); });
    runtime.AddHook(engine::TasksStep::PostedActions, [&] { log.push_back("posted"); });

    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "posted", "frame callbacks"}));
    log.clear();
    runtime.Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "added", "posted", "frame callbacks"}));
}

TEST(RuntimeFrameOrderTests, PauseAndQuitReachActiveComponents)
{
    struct Listener : engine::Component
    {
        std::vector<std::string>* Log = nullptr;
        void OnApplicationPause(bool paused) override { Log->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { Log->push_back("quit"); }
        void OnDestroy() override { Log->push_back("destroy"); }
    };
    // Declared before the runtime and so destroyed after it, which keeps the listeners' Log
    // pointers valid while the runtime goes down.
    std::vector<std::string> log;
    engine::Runtime runtime;
    engine::GameObject::Create("L").AddComponent<Listener>().Log = &log;
    runtime.Step(0.016f);
    engine::GameObject::Create("Fresh").AddComponent<Listener>().Log = &log;
    runtime.SetPaused(true);
    // Repeating the current state sends nothing: two listeners give two "pause" entries, not four.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    // Both listeners hear the quit before either is destroyed, so a quit handler can still rely on
    // other components.
    runtime.Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "pause", "resume", "resume", "quit", "quit", "destroy",
                                             "destroy"}))
        << "a component that has not had its first frame yet is told too";
}

} // namespace
