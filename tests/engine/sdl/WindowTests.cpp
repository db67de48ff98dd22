/*
 * Runs the whole window: events from SDL's queue, the pacing of frames, drawing, and the exit
 * status of a scripted run. The fixture opens a window before each test; some tests then step it
 * with RunFrame, others hand parsed script steps to Run and check what it returns. The pacing
 * tests measure real time, so their bounds leave some slack. Frame rate, quit request, clicks and
 * screen size are shared by the process and are put back after each test.
 */
#include "engine/sdl/Window.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/driver/CommandLine.h"
#include "engine/driver/Script.h"
#include "engine/driver/ScriptRunner.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

using engine::sdl::Window;

// These tests open a real window on SDL's off-screen video driver (named explicitly, so the
// window accepts it as a display) and a real mixer on the dummy audio output: the whole
// backend runs without a screen or a sound card.
class WindowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SDL reads the driver names when its video and audio start, so both must be set before
        // Open. The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Application::ResetQuitRequest();
        // The pacing tests set the rate to 50 and 10; left in place, it would slow down the frames
        // of the tests that follow.
        engine::Application::SetTargetFrameRate(-1);
        engine::PointerInput::ClearQueue();
        Subject.Open("window-tests");
    }
    void TearDown() override
    {
        engine::Application::ResetQuitRequest();
        engine::Application::SetTargetFrameRate(-1);
        engine::PointerInput::ClearQueue();
        engine::Screen::SetSize(1920, 1080);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // A parse error fails the test but does not stop it. ASSERT_EQ cannot be used here, since it
    // returns without a value and this function has one to return.
    static std::vector<engine::driver::ScriptStep> Steps(const std::string& text)
    {
        auto parsed = engine::driver::Script::Parse(text, "test.txt");
        EXPECT_EQ(parsed.Error, "");
        return parsed.Steps;
    }

    // The window is declared after the runtime and so is destroyed before it.
    engine::Runtime Runtime;
    Window Subject;
};

TEST_F(WindowTests, OpensAtTheDefaultSizeAndSetsTheScreenSize)
{
    EXPECT_TRUE(Subject.IsOpen());
    EXPECT_EQ(engine::Screen::Width(), Window::DEFAULT_WIDTH) << "the screen is the window, 1280 x 720";
    EXPECT_EQ(engine::Screen::Height(), Window::DEFAULT_HEIGHT);
}

TEST_F(WindowTests, AMouseClickInTheEventQueueReachesThePointerInputInTheNextFrame)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 320;
    event.button.y = 240;
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // an error.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    Subject.RunFrame(Runtime);
    const auto clicks = engine::PointerInput::TakeQueuedClicks();
    ASSERT_EQ(clicks.size(), 1u) << "the click is queued for the frame's input step";
    EXPECT_FLOAT_EQ(clicks[0].x, 320.0f);
    EXPECT_FLOAT_EQ(clicks[0].y, 240.0f);
}

// The first frame does not wait, so eleven frames hold ten gaps: 10 * 20 ms = 0.2 s. The lower
// bound of 0.19 allows for timer slack. Game time also counts the first frame's own period, which
// makes 0.22 s.
TEST_F(WindowTests, FramesRunAtTheTargetRateWithTheClockFromRealTime)
{
    engine::Application::SetTargetFrameRate(50);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 11; ++i)
    {
        Subject.RunFrame(Runtime);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(elapsed, 0.19) << "eleven frames at 50 fps take at least ten periods of 20 ms";
    EXPECT_LT(elapsed, 1.0) << "pacing waits for the next frame, not much longer";
    // The first frame advances one period; the next ten advance by the real time between them.
    EXPECT_NEAR(Runtime.Clock().TimeSinceStart(), 0.02 + 0.2, 0.05) << "game time follows real time";
    EXPECT_EQ(Runtime.Clock().FrameCount(), 11);
}

// At 10 fps the period is 100 ms. The second frame has to wait out nearly all of it. Before the
// third, 70 ms pass outside the window, so about 30 ms of waiting remain; a wait counted afresh
// from the call would take 100 ms and break the 0.06 s bound.
TEST_F(WindowTests, AFrameReturnsOnceItIsDrawnAndWhatRunsBeforeTheNextCountsAgainstItsWait)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    engine::Application::SetTargetFrameRate(10);
    auto start = Clock::now();
    Subject.RunFrame(Runtime);
    EXPECT_LT(seconds(start), 0.05) << "the first frame does not wait out its period before returning";
    start = Clock::now();
    Subject.RunFrame(Runtime);
    EXPECT_GT(seconds(start), 0.08) << "the next frame begins a period after the last";
    std::this_thread::sleep_for(std::chrono::milliseconds(70)); // a script step, a screenshot
    start = Clock::now();
    Subject.RunFrame(Runtime);
    EXPECT_LT(seconds(start), 0.06) << "the time spent between frames is part of the wait";
}

TEST_F(WindowTests, StartFramesThatLeaveALoadUnderWayAreRunButNotDrawn)
{
    engine::LogCapture log; // the loads below fail: nothing is there to load
    int loadingFrames = 3;
    // The hook runs once a frame and counts down: at 3, 2 and 1 it starts a load, at 0 it starts
    // none. It holds the counter by reference, so no frame may run after this test body ends.
    Runtime.AddHook(engine::TasksStep::FrameCallbacks, [&loadingFrames] {
        if (loadingFrames-- > 0)
        {
            (void)engine::assets::AssetLoader::LoadTextResourceAsync("not-there");
        }
    });
    for (int frame = 1; frame <= 3; ++frame)
    {
        Subject.RunFrame(Runtime);
        EXPECT_EQ(Subject.FramesDrawn(), 0u) << "frame " << frame << " leaves a load for the next";
    }
    Subject.RunFrame(Runtime);
    EXPECT_EQ(Subject.FramesDrawn(), 1u) << "the first frame that leaves none is drawn";
    EXPECT_EQ(Subject.FramesRun(), 4u);
    // Once started, a load under way no longer holds a frame back.
    loadingFrames = 1;
    // The counter had gone below zero; set back to 1, it makes this frame start one more load, and
    // the frame is drawn all the same.
    Subject.RunFrame(Runtime);
    EXPECT_EQ(Subject.FramesDrawn(), 2u);
}

// The three frames are all that run: the quit step adds none of its own, and Run returns 0.
TEST_F(WindowTests, ScriptStepsRunAsFramesPassAndQuitEndsTheRun)
{
    EXPECT_EQ(Subject.Run(Runtime, {.Script = "test.txt"}, Steps("frames 3\nquit\n"), {}), 0);
    EXPECT_EQ(Runtime.Clock().FrameCount(), 3) << "the window ran the script's frames, then quit";
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << "the script's quit ends the window's run";
}

// No object of that name exists, so the tap fails at once and the hundred frames after it never
// start.
TEST_F(WindowTests, AFailedStepEndsTheRunWithStatusOne)
{
    EXPECT_EQ(Subject.Run(Runtime, {.Script = "test.txt"}, Steps("tap NoSuchObject\nframes 100\n"), {}), 1)
        << "a failing step fails the run";
    EXPECT_EQ(Runtime.Clock().FrameCount(), 0) << "nothing runs after the failed step";
}

// With no script steps to end it, the run stops only because of the queued event. That event is
// read inside the first frame, which still counts as run.
TEST_F(WindowTests, ClosingTheWindowEndsTheRun)
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    EXPECT_EQ(Subject.Run(Runtime, {}, {}, {}), 0) << "closing the window is a normal end";
    EXPECT_EQ(Runtime.Clock().FrameCount(), 1) << "the frame that saw the close was the last";
}

} // namespace
