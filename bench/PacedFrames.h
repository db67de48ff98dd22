#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace bench
{

// The CPU of every thread of the process, in seconds.
inline double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs frames paced at 60 a second, each polling the window's events and then doing work, and
// answers the median CPU per frame of the process in milliseconds: the window figures and the
// floor program measure the same way.
inline double PacedCpuPerFrameMs(int frames, const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto deadline = Clock::now() + period;
    std::vector<double> cpu;
    double previous = ProcessCpuSeconds();
    for (int frame = 0; frame < frames; ++frame)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
        }
        work();
        std::this_thread::sleep_until(deadline);
        deadline += period;
        const double now = ProcessCpuSeconds();
        cpu.push_back((now - previous) * 1000.0);
        previous = now;
    }
    std::sort(cpu.begin(), cpu.end());
    return cpu.empty() ? 0.0 : cpu[cpu.size() / 2];
}

} // namespace bench
