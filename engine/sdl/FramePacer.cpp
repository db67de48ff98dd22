/*
 * Keeps two separate times: the last frame's start, from which the game's delta comes, and the
 * next deadline, from which the wait comes.
 */
#include "engine/sdl/FramePacer.h"

#include <algorithm>
#include <cstddef>

namespace engine::sdl
{

double FramePacer::FramePeriod(int targetFrameRate)
{
    return 1.0 / static_cast<double>(targetFrameRate > 0 ? targetFrameRate : FALLBACK_FRAME_RATE);
}

float FramePacer::BeginFrame(double now, int targetFrameRate)
{
    const double period = FramePeriod(targetFrameRate);
    double delta = period;
    if (_started)
    {
        // The lower bound keeps a clock that steps back from giving a negative delta.
        delta = std::clamp(now - _lastFrameStart, 0.0, MAX_FRAME_DELTA);
    }
    else
    {
        _started = true;
        _nextDeadline = now;
    }
    _lastFrameStart = now;
    return static_cast<float>(delta);
}

double FramePacer::WaitBeforeNextFrame(double now, int targetFrameRate, bool workDue)
{
    if (Hurries(workDue))
    {
        ++_hurried;
        _nextDeadline = now; // the deadlines run on from this frame's end
        return 0.0;
    }
    _starting = false;
    const double period = FramePeriod(targetFrameRate);
    _nextDeadline += period;
    // With a period of 0.1 and a deadline of 1.1, a frame ending at 1.15 keeps it and waits 0; one
    // ending at 1.25 moves it to 1.25.
    if (_nextDeadline < now - period)
    {
        _nextDeadline = now;
    }
    return std::max(0.0, _nextDeadline - now);
}

double FramePacer::Median(std::vector<double> seconds)
{
    if (seconds.empty())
    {
        return 0.0;
    }
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    if (seconds.size() % 2 == 1)
    {
        return *middle;
    }
    // For 4, 1, 3, 2 the middle is 3 and the largest before it 2, giving 2.5.
    return (*middle + *std::max_element(seconds.begin(), middle)) / 2.0;
}

} // namespace engine::sdl
