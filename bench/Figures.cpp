/*
 * Collects the figures that benchmarks report, prints them as one table and holds the benchmark
 * program's main. Figure files a value twice: as a counter in Google Benchmark's own report and in
 * a row under its name, where repetitions pile up. After the benchmarks have run, PrintFigures
 * reduces each row to a median and sets it against target and floor.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench
{

namespace
{
struct Row
{
    std::string Unit;
    std::vector<double> Values; // one per repetition
    double Target = 0.0;
    std::vector<double> Floors;
};

// Enough digits to show a figure of any size (0.00016 as well as 187).
std::string Number(double value) { return fmt::format("{:.4g}", value); }

// Filled as the benchmarks run, printed once at the end; ordered by name.
std::map<std::string, Row>& Rows()
{
    static std::map<std::string, Row> rows;
    return rows;
}
} // namespace

void Figure(benchmark::State& state, const std::string& name, const std::string& unit, double value,
            double target, double floor)
{
    state.counters["value"] = value;
    state.counters["target"] = target;
    // Zero means no floor: neither a counter nor a sample is kept for it, and a row without floors
    // shows a dash.
    if (floor > 0.0)
    {
        state.counters["floor"] = floor;
    }
    state.SetLabel(unit);
    Row& row = Rows()[name];
    row.Unit = unit;
    row.Target = target;
    row.Values.push_back(value);
    if (floor > 0.0)
    {
        row.Floors.push_back(floor);
    }
}

double Median(std::vector<double>& samples)
{
    if (samples.empty())
    {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // For an even count this is the upper of the two middle samples: 1, 2, 3, 4 gives 3.
    return samples[samples.size() / 2];
}

// Prints the closing table after the usual report.
int PrintFigures()
{
    if (Rows().empty())
    {
        return 0;
    }
    int over = 0;
    std::printf("\n%-46s %10s %21s %10s %8s %10s %7s  %s\n", "figure", "median", "spread (n)", "target",
                "/target", "floor", "/floor", "unit");
    for (auto& [name, row] : Rows())
    {
        // A copy, because Median sorts it. The spread below relies on that sort: front is then the
        // lowest value and back the highest.
        std::vector<double> values = row.Values;
        const double value = Median(values);
        const std::string spread = values.size() > 1 ? fmt::format("{}..{} ({})", Number(values.front()),
                                                                   Number(values.back()), values.size())
                                                     : "(1)";
        // Without a target the ratio is 0, so the figure cannot count as over. A value equal to
        // its target gives 1.0 and is not over either; 15.3 against 15 gives 1.02 and is.
        const double toTarget = row.Target > 0.0 ? value / row.Target : 0.0;
        std::vector<double> floors = row.Floors;
        const double floorValue = Median(floors);
        const std::string floor = floorValue > 0.0 ? Number(floorValue) : "-";
        const std::string toFloor = floorValue > 0.0 ? fmt::format("{:.2f}", value / floorValue) : "-";
        const bool isOver = toTarget > 1.0;
        over += isOver ? 1 : 0;
        const std::string target = row.Target > 0.0 ? Number(row.Target) : "-";
        const std::string ofTarget = row.Target > 0.0 ? fmt::format("{:.2f}", toTarget) : "-";
        std::printf("%-46s %10s %21s %10s %8s %10s %7s  %s%s\n", name.c_str(), Number(value).c_str(),
                    spread.c_str(), target.c_str(), ofTarget.c_str(), floor.c_str(), toFloor.c_str(),
                    row.Unit.c_str(), isOver ? "  OVER TARGET" : "");
    }
    std::printf("%d of %zu figures over their target\n", over, Rows().size());
    return over;
}

} // namespace bench

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so that what is left can be checked as unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::PrintFigures();
    return 0;
}
