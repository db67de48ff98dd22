// The task step of a frame runs its parts in the one order of TasksStep, whichever layer was
// installed first.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tasks/CompletionAwaiter.h"
#include "engine/tasks/FrameAwaiter.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{

using Journal = std::vector<std::string>;

// Begins its wait before the first step, so it is due in the wait part of frame 1.
engine::Task<> AwaitNextFrame(Journal& journal)
{
    co_await engine::NextFrame();
    journal.push_back("task wait");
}

// Resumes inside the asset step, then waits one frame: a wait begun there is stepped later in
// the same frame but counts only from the next one.
engine::Task<> AwaitTheTemplateThenAFrame(engine::assets::InstantiationHandle handle, Journal& journal)
{
    // The handle is taken by value, so the coroutine frame keeps its own copy while it waits.
    co_await handle;
    journal.push_back("task awaiting the asset");
    co_await engine::NextFrame();
    journal.push_back("task after a frame, in frame " + std::to_string(engine::Time::FrameCount()));
}

// The test parameter: which of the two layers is set up on the runtime first.
enum class FirstInstalled
{
    Assets,
    Tasks,
};

class TasksStepOrderTests : public ::testing::TestWithParam<FirstInstalled>
{
};

// Sets everything up in the opposite order to the one expected: the plain hook comes first and the
// posted action last. An implementation that ran things in the order they were registered would
// therefore fail.
TEST_P(TasksStepOrderTests, PostedActionsThenAssetCompletionsThenWaitsThenFrameCallbacks)
{
    engine::Runtime runtime;
    engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
    engine::ui::RegisterUiComponents();
    if (GetParam() == FirstInstalled::Assets)
    {
        // Both branches make the same two calls, only swapped. Current() is called for its effect
        // of creating the scheduler, so its result is discarded.
        engine::assets::InstallAssets(runtime);
        (void)engine::TaskScheduler::Current();
    }
    else
    {
        (void)engine::TaskScheduler::Current();
        engine::assets::InstallAssets(runtime);
    }
    Journal journal;
    runtime.AddHook(engine::FramePhase::Tasks, [&journal] {
        // Writes in frame 1 only, as does the frame callback below. The second step then adds just
        // the entry of the task that waited one frame more.
        if (engine::Time::FrameCount() == 1)
        {
            journal.push_back("plain hook");
        }
    });
    const auto callbackId = engine::TaskScheduler::Current()->AddFrameCallback([&journal] {
        if (engine::Time::FrameCount() == 1)
        {
            journal.push_back("frame callback");
        }
    });
    engine::Task<> waiting = AwaitNextFrame(journal);
    auto handle = engine::assets::AssetLoader::InstantiateAsync("Templates/Coin");
    // Attached before the task below awaits the same handle, so its entry comes directly before
    // "task awaiting the asset".
    handle.AddCompletionCallback([&journal] { journal.push_back("asset completion"); });
    engine::Task<> awaitingAsset = AwaitTheTemplateThenAFrame(handle, journal);
    const auto queue = engine::MainThreadQueue::Current();
    std::thread worker(
        [&queue, &journal] { queue.Post([&journal] { journal.push_back("posted action"); }); });
    // Once the worker has been joined, the action is certain to be in the queue before the step
    // begins.
    worker.join();

    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(journal, (Journal{"posted action", "asset completion", "task awaiting the asset", "task wait",
                                "frame callback", "plain hook"}));

    // The task resumed by the asset began its frame wait during frame 1, so that wait must not end
    // in the wait part of the same frame but here, in frame 2.
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(journal.back(), "task after a frame, in frame 2");
    EXPECT_TRUE(waiting.IsSucceeded());
    EXPECT_TRUE(awaitingAsset.IsSucceeded());
    engine::TaskScheduler::Current()->RemoveFrameCallback(callbackId);
    // Use() and Reset() are called on the class and not on this runtime, so the choice of catalog
    // is undone by hand before the next test.
    engine::assets::AssetCatalog::Reset();
}

INSTANTIATE_TEST_SUITE_P(WhicheverLayerIsInstalledFirst, TasksStepOrderTests,
                         ::testing::Values(FirstInstalled::Assets, FirstInstalled::Tasks),
                         [](const ::testing::TestParamInfo<FirstInstalled>& info) {
                             // GoogleTest needs a distinct name for each parameter, made of
                             // letters, digits and underscores only.
                             return info.param == FirstInstalled::Assets ? std::string("AssetsFirst")
                                                                         : std::string("TasksFirst");
                         });

} // namespace
