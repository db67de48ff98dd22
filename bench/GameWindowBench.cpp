// The game itself in a window (under a virtual display when there is no other), run as a whole
// process beside the floor program (cafe_start_floor) run the same way in the same repetition:
// the CPU per frame of all threads, as each prints it at its end, and the game's peak memory.
// A still Home is set beside a window that presents nothing; a level in play beside a window
// that presents a cleared frame every 1/60 s.
#include "bench/Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int FRAMES = 240;

struct Finished
{
    std::string Output;
    double PeakMegabytes = 0.0;
};

// Runs the program with its standard output and error read into Output.
Finished RunProcess(const std::vector<std::string>& args)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
    {
        return {};
    }
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& arg : args)
        {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;)
    {
        finished.Output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    finished.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return finished;
}

// The "median CPU per frame N ms" of a run's output, or 0.
double CpuPerFrame(const std::string& output)
{
    const std::string marker = "median CPU per frame ";
    const std::size_t at = output.rfind(marker);
    return at == std::string::npos ? 0.0 : std::atof(output.c_str() + at + marker.size());
}

std::string BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

double Floor(const std::string& mode, const std::string& size)
{
    return CpuPerFrame(
        RunProcess({BuildDir() + "/cafe_start_floor", mode, std::to_string(FRAMES), size}).Output);
}

// A data folder whose profile is past the tutorials, at a level with guests coming.
fs::path DataFolder()
{
    const fs::path data = fs::temp_directory_path() / fmt::format("cafe_window_bench_{}", getpid());
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "playerProfile.json")
        << R"({"SoundsVolume": 1.0, "MusicVolume": 1.0, "LevelIndex": 10, "Stars": 30, "Diamonds": 0,
"ShownTutorials": ["AssemblingCoffeeIntro", "UnlockMilkPlant", "UnlockCaramelSyrup", "UnlockVanillaSyrup",
"UnlockCroissant", "UnlockCake", "FirstGameOpen", "LocationUpgrade_Home_HomeHUD", "LocationUpgrade_Home_UpgradePopup"]})";
    std::ofstream(data / "script.txt") << fmt::format("frames {}\nquit\n", FRAMES);
    return data;
}

// The game in a window of the given size (the window opens at 1280x720 and is resized at once).
Finished Game(const std::string& scene, int width, int height)
{
    const fs::path data = DataFolder();
    std::vector<std::string> args{
        BuildDir() + "/cafe",          "--seed", "1", "--data-dir", data.string(), "--script",
        (data / "script.txt").string()};
    if (!scene.empty())
    {
        args.insert(args.end(), {"--scene", scene});
    }
    if (width != 1280 || height != 720)
    {
        // The window is resized from outside, as a player would.
        std::ofstream(data / "resize.sh") << fmt::format(
            "for i in $(seq 50); do w=$(xdotool search --name '^cafe$' 2>/dev/null | head -1); "
            "[ -n \"$w\" ] && xdotool windowsize $w {} {} && exit 0; sleep 0.05; done\n",
            width, height);
        const pid_t resizer = fork();
        if (resizer == 0)
        {
            execl("/bin/sh", "sh", (data / "resize.sh").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        Finished finished = RunProcess(args);
        waitpid(resizer, nullptr, 0);
        fs::remove_all(data);
        return finished;
    }
    Finished finished = RunProcess(args);
    fs::remove_all(data);
    return finished;
}

bool NeedDisplay(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr)
    {
        state.SkipWithError("no display (make bench runs this under xvfb-run)");
        return false;
    }
    return true;
}

void BM_GameWindowStillHome1280x720(benchmark::State& state)
{
    if (!NeedDisplay(state))
    {
        return;
    }
    for (auto _ : state)
    {
        const double floor = Floor("idle", "1280x720");
        const double home = CpuPerFrame(Game("", 1280, 720).Output);
        bench::Figure(state, __func__ + 3, "ms CPU per frame, all threads (target: 1.2 x the idle window)",
                      home, 1.2 * floor, floor);
    }
}
BENCHMARK(BM_GameWindowStillHome1280x720)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

void GameWindowPlay(benchmark::State& state, const char* name, int width, int height)
{
    if (!NeedDisplay(state))
    {
        return;
    }
    for (auto _ : state)
    {
        const std::string size = fmt::format("{}x{}", width, height);
        const double floor = Floor("present", size);
        const double idle = Floor("idle", size);
        const Finished play = Game("Scenes/Play", width, height);
        bench::Figure(state, name, "ms CPU per frame, all threads (target: 1.2 x the presenting window)",
                      CpuPerFrame(play.Output), 1.2 * floor, floor);
        bench::Figure(state, std::string(name) + "BesideIdle",
                      "ms CPU per frame, all threads, beside the idle window", CpuPerFrame(play.Output), 0.0,
                      idle);
        if (width == 1920)
        {
            bench::Figure(state, "GameWindowPlayPeakMemory1920x1080",
                          "MB, the process's peak resident memory", play.PeakMegabytes, 40.0);
        }
    }
}

void BM_GameWindowPlay1280x720(benchmark::State& state)
{
    GameWindowPlay(state, "GameWindowPlay1280x720", 1280, 720);
}
BENCHMARK(BM_GameWindowPlay1280x720)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_GameWindowPlay1920x1080(benchmark::State& state)
{
    GameWindowPlay(state, "GameWindowPlay1920x1080", 1920, 1080);
}
BENCHMARK(BM_GameWindowPlay1920x1080)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace
