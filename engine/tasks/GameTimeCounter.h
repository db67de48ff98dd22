#pragma once

#include "engine/core/GameClock.h"

#include <cstdint>

namespace engine
{

// Counts scaled game time frame by frame, the way task delays and quiet times do. The frame in
// which counting starts adds nothing (its delta lies before the start); every later frame adds
// its scaled delta once, so a time scale of 0 holds the count still.
class GameTimeCounter
{
public:
    explicit GameTimeCounter(double seconds) : _seconds(seconds) {}

    // Starts counting from zero in the given frame.
    void Restart(std::int64_t frame)
    {
        _elapsed = 0.0;
        _lastCountedFrame = frame;
    }

    // Adds the delta of the clock's frame if it has not been counted yet; true once the time
    // has passed.
    bool Advance(const GameClock& clock)
    {
        if (clock.FrameCount() > _lastCountedFrame)
        {
            _lastCountedFrame = clock.FrameCount();
            _elapsed += clock.DeltaTime();
        }
        return Passed();
    }

    // Frame deltas are floats; a sum that misses the time by less than this still counts, so
    // that 25 frames of 0.1 s make 2.5 s whichever way the float rounding goes.
    [[nodiscard]] bool Passed() const { return _elapsed + TOLERANCE >= _seconds; }

private:
    static constexpr double TOLERANCE = 1e-6;

    double _seconds;
    double _elapsed = 0.0;
    std::int64_t _lastCountedFrame = 0;
};

} // namespace engine
