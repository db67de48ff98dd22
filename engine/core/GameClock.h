#pragma once

#include <cstdint>

namespace engine
{

// The runtime's clock. Each frame advances it by the frame's real duration; the scaled delta
// is that duration times TimeScale (0 holds game time still). A held frame (the application is
// paused) passes real time only: both deltas are 0 and game time stands still.
class GameClock final
{
public:
    void Advance(float unscaledDelta, bool held = false)
    {
        _unscaledDelta = held ? 0.0f : unscaledDelta;
        _delta = _unscaledDelta * _timeScale;
        _time += _delta;
        _realtime += unscaledDelta;
        ++_frameCount;
    }

    [[nodiscard]] float DeltaTime() const { return _delta; }
    [[nodiscard]] float UnscaledDeltaTime() const { return _unscaledDelta; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    // A negative scale or one that is not a number holds game time still.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }
    [[nodiscard]] double TimeSinceStart() const { return _time; }
    [[nodiscard]] double RealtimeSinceStart() const { return _realtime; }

private:
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
    double _time = 0.0;
    double _realtime = 0.0;
};

} // namespace engine
