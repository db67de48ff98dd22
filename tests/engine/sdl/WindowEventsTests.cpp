/*
 * Feeds hand-built SDL events straight to WindowEvents::Handle and checks what the engine sees of
 * them: queued clicks, the screen size, pause notifications and the quit request. No real window
 * or SDL event queue takes part. A listener component in the fixture's runtime writes each pause
 * notification to a shared list, so a test can check their number and order at once. Clicks, quit
 * request and screen size outlive a test, so the fixture resets them.
 */
#include "engine/sdl/WindowEvents.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "support/CaseName.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using engine::Vector2;
using engine::sdl::WindowEvents;

// Filled by PauseRecorder in the order of the calls, true for a pause and false for a resume. It
// outlives each test's runtime, so SetUp empties it.
std::vector<bool> g_pauses;

class PauseRecorder : public engine::Component
{
protected:
    void OnApplicationPause(bool paused) override { g_pauses.push_back(paused); }
};

// SDL puts the mouse's id in which; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from
// a touch.
SDL_Event MouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives touch positions as shares of the window, 0 to 1, not as pixels. A device of
// SDL_MOUSE_TOUCHID marks a touch that was made from the mouse.
SDL_Event FingerUp(float x, float y, SDL_TouchID device = 1)
{
    SDL_Event event{};
    event.type = SDL_FINGERUP;
    event.tfinger.touchId = device;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// For SDL_WINDOWEVENT_SIZE_CHANGED data1 and data2 are the new width and height; the other kinds
// used here leave them at 0.
SDL_Event WindowEvent(Uint8 kind, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class WindowEventsTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pauses.clear();
        // The click queue is shared by the whole process: a click left by an earlier test would be
        // counted in this one.
        engine::PointerInput::ClearQueue();
        engine::Application::ResetQuitRequest();
        engine::GameObject::Create("Listener").AddComponent<PauseRecorder>();
        Runtime.Step(0.016f); // the listener hears notifications from its first frame on
    }
    void TearDown() override
    {
        engine::PointerInput::ClearQueue();
        engine::Application::ResetQuitRequest();
        engine::Screen::SetSize(1920, 1080);
    }

    // Events is given no runtime, yet its window events pause this one. The runtime is declared
    // first, so it is there before Events is built and until after Events is gone.
    engine::Runtime Runtime;
    WindowEvents Events{1280, 720};
};

// X and Y are shares of a window of Width x Height; Pixel is the expected position in it.
struct TouchRow
{
    float X, Y;
    int Width, Height;
    Vector2 Pixel;
};

class TouchToPixelTests : public ::testing::TestWithParam<TouchRow>
{
};

TEST_P(TouchToPixelTests, NormalisedTouchBecomesWindowPixels)
{
    const auto& row = GetParam();
    const Vector2 pixel = WindowEvents::TouchToPixel(row.X, row.Y, row.Width, row.Height);
    EXPECT_FLOAT_EQ(pixel.x, row.Pixel.x) << "touch at " << row.X << ", " << row.Y;
    EXPECT_FLOAT_EQ(pixel.y, row.Pixel.y) << "touch at " << row.X << ", " << row.Y;
}

// The second row works out as 0.5 * 1280 = 640 and 0.25 * 720 = 180. A touch at 1 lands on the
// full width, 1920 and not 1919. Touches outside the window are held to its edges: -0.1 becomes 0
// and 1.2 becomes 600 in a window 600 high.
INSTANTIATE_TEST_SUITE_P(Touches, TouchToPixelTests,
                         ::testing::Values(TouchRow{0.0f, 0.0f, 1280, 720, {0.0f, 0.0f}},
                                           TouchRow{0.5f, 0.25f, 1280, 720, {640.0f, 180.0f}},
                                           TouchRow{1.0f, 1.0f, 1920, 1080, {1920.0f, 1080.0f}},
                                           TouchRow{-0.1f, 1.2f, 800, 600, {0.0f, 600.0f}}),
                         [](const ::testing::TestParamInfo<TouchRow>& info) {
                             const TouchRow& row = info.param;
                             return support::CaseName("at %g and %g on %dx%d", static_cast<double>(row.X),
                                                      static_cast<double>(row.Y), row.Width, row.Height);
                         });

// The release alone makes the click; no press comes before it. Clicks are taken in the order in
// which the events were handled, so the mouse's comes first.
TEST_F(WindowEventsTests, LeftMouseReleaseAndFingerLiftBecomeClicksInWindowPixels)
{
    Events.Handle(MouseUp(100, 200));
    Events.Handle(FingerUp(0.5f, 0.5f));
    const auto clicks = engine::PointerInput::TakeQueuedClicks();
    ASSERT_EQ(clicks.size(), 2u) << "one click per mouse release and per lifted finger";
    EXPECT_FLOAT_EQ(clicks[0].x, 100.0f);
    EXPECT_FLOAT_EQ(clicks[0].y, 200.0f);
    EXPECT_FLOAT_EQ(clicks[1].x, 640.0f) << "the middle of a 1280 x 720 window";
    EXPECT_FLOAT_EQ(clicks[1].y, 360.0f);
}

// SDL can report one touch also as a mouse event, and one mouse click also as a touch. The marked
// copies must be dropped, or a single tap would count as two clicks.
TEST_F(WindowEventsTests, SynthesisedAndOtherButtonEventsGiveNoClick)
{
    Events.Handle(MouseUp(10, 10, SDL_BUTTON_RIGHT));
    Events.Handle(MouseUp(10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Events.Handle(FingerUp(0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(engine::PointerInput::TakeQueuedClicks().empty())
        << "a right click and the copies the system makes of a touch or a click are not clicks";
}

TEST_F(WindowEventsTests, TouchFollowsTheResizedWindowAndTheScreenSizeFollowsToo)
{
    // The fixture's window size has reached the screen before any event is handled.
    EXPECT_EQ(engine::Screen::Width(), 1280);
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500));
    EXPECT_EQ(engine::Screen::Width(), 1000) << "the screen size follows the window";
    EXPECT_EQ(engine::Screen::Height(), 500);
    Events.Handle(FingerUp(0.5f, 0.5f));
    const auto clicks = engine::PointerInput::TakeQueuedClicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FLOAT_EQ(clicks[0].x, 500.0f) << "touches convert with the new size";
    EXPECT_FLOAT_EQ(clicks[0].y, 250.0f);
}

// The window has two reasons to pause, being out of sight and being without focus, and a
// notification goes out only when the outcome changes. Each check compares the full list so far,
// so a surplus notification fails it as much as a lost one.
TEST_F(WindowEventsTests, MinimiseAndFocusPauseOnceAndResumeWhenTheWindowIsBack)
{
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(g_pauses, (std::vector<bool>{true}))
        << "minimising pauses; losing focus too is no second pause";
    EXPECT_TRUE(Runtime.Paused());
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(g_pauses, (std::vector<bool>{true, false}))
        << "restored: resumed, although the focus that the minimising took was not given back";
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(g_pauses, (std::vector<bool>{true, false})) << "the focus coming back is no second resume";
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(g_pauses, (std::vector<bool>{true, false, true, false})) << "focus alone pauses and resumes";
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(g_pauses, (std::vector<bool>{true, false, true, false, true, false})) << "hidden, then shown";
}

// Shown without having been hidden is no change either, so not even a resume is sent.
TEST_F(WindowEventsTests, AWindowThatNeverHadTheFocusRuns)
{
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_TRUE(g_pauses.empty()) << "no focus event has come: that is no loss of the focus";
    EXPECT_FALSE(Runtime.Paused());
}

TEST_F(WindowEventsTests, GameTimeStandsStillWhileTheWindowPausesTheApplication)
{
    // SetUp has already run one step, so the times below are compared with this value and not with
    // zero.
    const double before = Runtime.Clock().TimeSinceStart();
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    Runtime.Step(0.5f);
    EXPECT_EQ(Runtime.Clock().TimeSinceStart(), before) << "a hidden window's game holds its time";
    EXPECT_EQ(Runtime.Clock().DeltaTime(), 0.0f);
    EXPECT_EQ(Runtime.Clock().UnscaledDeltaTime(), 0.0f);
    // The half second is the step handed in, not time spent waiting; the 0.016 step of SetUp
    // brings the sum above 0.5.
    EXPECT_GT(Runtime.Clock().RealtimeSinceStart(), 0.5) << "real time goes on";
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    Runtime.Step(0.25f);
    EXPECT_DOUBLE_EQ(Runtime.Clock().TimeSinceStart(), before + 0.25) << "shown again, the game goes on";
}

// The script's pause comes from no window event. Gaining a focus that was never lost changes
// nothing in the window's state, so it must not lift that pause.
TEST_F(WindowEventsTests, UnrelatedEventsDoNotUndoAScriptsPause)
{
    Runtime.SetPaused(true);
    Events.Handle(MouseUp(1, 1));
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Runtime.Paused()) << "only a change of the window's own state resumes";
}

TEST_F(WindowEventsTests, ClosingTheWindowOrQuittingRequestsQuit)
{
    Events.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << "closing the window quits";
    // Without this reset the check after SDL_QUIT would pass on the request that the close event
    // left.
    engine::Application::ResetQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Events.Handle(quit);
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << "the system's quit request quits";
}

} // namespace
