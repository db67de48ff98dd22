#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench
{

namespace
{
struct Row
{
    std::string Unit;
    double Value = 0.0;
    double Target = 0.0;
    double Floor = 0.0;
};

// Filled as the benchmarks run, printed once at the end; ordered by name.
std::map<std::string, Row>& Rows()
{
    static std::map<std::string, Row> rows;
    return rows;
}
} // namespace

void Figure(benchmark::State& state, const std::string& name, const std::string& unit, double value, double target, double floor)
{
    state.counters["value"] = value;
    state.counters["target"] = target;
    if (floor > 0.0)
    {
        state.counters["floor"] = floor;
    }
    state.SetLabel(unit);
    Rows()[name] = Row{unit, value, target, floor};
}

double Median(std::vector<double>& samples)
{
    if (samples.empty())
    {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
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
    std::printf("\n%-44s %12s %12s %8s %12s %9s  %s\n", "figure", "value", "target", "/target", "floor", "/floor",
                "unit");
    for (const auto& [name, row] : Rows())
    {
        const double toTarget = row.Target > 0.0 ? row.Value / row.Target : 0.0;
        const std::string floor = row.Floor > 0.0 ? fmt::format("{:.3f}", row.Floor) : "-";
        const std::string toFloor = row.Floor > 0.0 ? fmt::format("{:.2f}", row.Value / row.Floor) : "-";
        const bool isOver = toTarget > 1.0;
        over += isOver ? 1 : 0;
        std::printf("%-44s %12.3f %12.3f %8.2f %12s %9s  %s%s\n", name.c_str(), row.Value, row.Target, toTarget,
                    floor.c_str(), toFloor.c_str(), row.Unit.c_str(), isOver ? "  OVER TARGET" : "");
    }
    std::printf("%d of %zu figures over their target\n", over, Rows().size());
    return over;
}

} // namespace bench

int main(int argc, char** argv)
{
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
