#pragma once

#include <vector>

namespace engine::sdl
{

// The window's frame clock, as plain arithmetic on seconds so that it can be tested without a
// display. Frames are paced against deadlines one period apart, so that a frame that ran a
// little long is made up by a shorter wait; a loop that fell more than a whole period behind
// (a debugger stop, a dragged window) starts afresh instead of rushing to catch up. The game
// clock gets the real time between frame starts, capped at MAX_FRAME_DELTA so that one long
// stall does not move the game a long way in a single step.
class FramePacer
{
public:
    static constexpr int FALLBACK_FRAME_RATE = 60;
    static constexpr double MAX_FRAME_DELTA = 0.1;
    static constexpr int START_HURRY_LIMIT = 10;

    // The length of one frame at the target rate; a rate of 0 or less means "not set".
    [[nodiscard]] static double FramePeriod(int targetFrameRate);

    // Marks the start of a frame at time now and answers the delta the game clock advances by.
    // The first frame answers one period.
    [[nodiscard]] float BeginFrame(double now, int targetFrameRate);
    // After a frame's work, at time now: how long to wait before the next frame begins. While
    // the loop starts, a frame that leaves work due in the next (workDue: assets being loaded)
    // is followed at once, so that the first screens appear as soon as they are built instead
    // of a period later each; the first frame that leaves none, or the START_HURRY_LIMIT-th
    // such frame, ends the start, and from then on every frame is paced.
    [[nodiscard]] double WaitBeforeNextFrame(double now, int targetFrameRate, bool workDue = false);
    // Whether a frame that leaves work due (as above) is followed at once. Such a frame shows a
    // screen that is still being built, so the window does not draw it.
    [[nodiscard]] bool Hurries(bool workDue) const
    {
        return _starting && workDue && _hurried < START_HURRY_LIMIT;
    }
    // Whether the loop is still starting, so that work due still hurries a frame.
    [[nodiscard]] bool Starting() const { return _starting; }

    // The median of measured frame times (0 for none), for the window's closing report.
    [[nodiscard]] static double Median(std::vector<double> seconds);

private:
    bool _started = false;
    double _lastFrameStart = 0.0;
    double _nextDeadline = 0.0;
    bool _starting = true;
    int _hurried = 0;
};

} // namespace engine::sdl
