#pragma once

#include <cstdint>

namespace engine
{

// The current runtime's clock, for code that just wants "the time".
class Time
{
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static std::int64_t FrameCount();
    [[nodiscard]] static double TimeSinceStart();
    [[nodiscard]] static double RealtimeSinceStart();
};

} // namespace engine
