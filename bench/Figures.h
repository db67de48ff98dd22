#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench
{

// One figure of the closing table: what was measured, its target (a budget or an upper bound)
// and, where there is one, the floor measured in the same run (the same reads and writes done
// the plainest way), so that a slower or faster machine shows in the floor rather than in the
// figure's verdict. The unit names what value, target and floor are in. A benchmark that runs
// in repetitions gives one figure per repetition under the same name; the table shows their
// median and their spread (lowest to highest), the floor's median beside it.
void Figure(benchmark::State& state, const std::string& name, const std::string& unit, double value,
            double target, double floor = 0.0);

// The middle of the samples (they are sorted in place).
[[nodiscard]] double Median(std::vector<double>& samples);

// Seconds since an arbitrary start, for timing batches inside a benchmark.
[[nodiscard]] inline double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The frame budget at 60 frames a second.
inline constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

} // namespace bench
