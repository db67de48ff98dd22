#include "bench/Figures.h"
#include "engine/core/Application.h"
#include "game/Common/JsonDataManager.h"
#include "game/Core/Profile/PlayerData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// The storage floor: the same durable replace that a save performs, with the bytes ready.
void BareDurableWrite(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".bare";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        throw std::runtime_error("bare write of " + path + " failed");
    }
    const int dirFd =
        ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dirFd);
    ::close(dirFd);
}

// One profile save through JsonDataManager::SaveData beside the bare storage floor, timed
// alternately in the same run so that both see the same disk; the counters give both medians
// in microseconds and their ratio. The directory is made next to the working directory, on
// the disk a real data directory would use (a memory file system would hide the syncs).
void BM_ProfileSaveBesideBareDurableWrite(benchmark::State& state)
{
    std::string pattern = (std::filesystem::current_path() / "cafe-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        state.SkipWithError("cannot make a data directory");
        return;
    }
    const std::string previous = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(pattern);

    Common::JsonDataManager manager;
    Core::Profile::PlayerData profile;
    profile.SetStars(12345);
    profile.SetMusicVolume(0.4f);
    for (const char* id : {"AssemblingCoffeeIntro", "UnlockMilkPlant", "UnlockCaramelSyrup"})
    {
        profile.SaveShownTutorial(id);
    }
    const std::string bytes = engine::DumpJson(engine::ToJson(profile));
    const std::string barePath = pattern + "/bare.json";

    std::vector<double> saves;
    std::vector<double> bares;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(manager.SaveData(profile.SavingsFilePath(), profile));
        const auto middle = Clock::now();
        BareDurableWrite(barePath, bytes);
        const auto end = Clock::now();
        saves.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        bares.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    const double saveMedian = bench::Median(saves);
    const double bareMedian = bench::Median(bares);
    // The target is 1.2 times the floor: the figure is the save, the floor the bare write.
    bench::Figure(state, __func__ + 3, "us per save (target: 1.2 x floor)", saveMedian, 1.2 * bareMedian,
                  bareMedian);

    engine::Application::SetPersistentDataPath(previous);
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_ProfileSaveBesideBareDurableWrite)->Iterations(400)->Unit(benchmark::kMicrosecond);

} // namespace
