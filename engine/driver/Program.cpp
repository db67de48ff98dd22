/*
 * Runs the executable from its arguments to its exit status. Main reads the flags, prepares the
 * script, checks and locks the data folder, and only then builds the Runtime, calls the install
 * hook and loads the first scene. The frames run in RunHeadless or in the window hook, and the
 * status either one answers becomes the exit status once the runtime has shut down. Failures go to
 * standard error, with status 2 for usage and start-up errors and 1 for other exceptions.
 */
#include "engine/driver/Program.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupError.h"
#include "engine/driver/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <unistd.h>

namespace engine::driver
{

namespace
{
constexpr int EXIT_STEP_FAILED = 1;
constexpr int EXIT_USAGE = 2;
// The --script name that reads the steps from standard input.
constexpr const char* STDIN_SCRIPT = "-";

int Usage(const std::string& program, const std::string& error)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return EXIT_USAGE;
}
} // namespace

int Program::Main(int argc, char** argv, const ProgramHooks& hooks)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseResult parsed = CommandLine::Parse(arguments);
    // Errors come before --help and --version: '--help --bogus' reports the unknown flag and
    // returns 2.
    if (!parsed.Error.empty())
    {
        return Usage(hooks.Name, parsed.Error);
    }
    const Options& options = parsed.Parsed;
    if (options.Help)
    {
        std::fputs(CommandLine::HelpText(hooks.Name).c_str(), stdout);
        return 0;
    }
    if (options.Version)
    {
        std::printf("%s %s\n", hooks.Name.c_str(), Application::Version());
        if (hooks.VersionDetails)
        {
            std::printf("%s\n", hooks.VersionDetails().c_str());
        }
        return 0;
    }

    std::unique_ptr<ScriptSession> script;
    if (options.Script && *options.Script == STDIN_SCRIPT)
    {
        // Standard output carries only the answers to the steps: whatever else the program
        // writes there goes to standard error from now on.
        std::FILE* answers = nullptr;
        // The copy keeps the real standard output reachable for the answers. It has to come first,
        // since dup2 below points descriptor 1 at standard error, which also redirects what
        // libraries write there.
        if (const int copy = ::dup(STDOUT_FILENO); copy >= 0)
        {
            answers = ::fdopen(copy, "w");
        }
        // When answers is null, || skips dup2, so errno still tells why dup or fdopen failed.
        if (answers == nullptr || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        {
            return Usage(hooks.Name,
                         fmt::format("--script -: cannot set standard output aside for the answers: {}",
                                     std::strerror(errno)));
        }
        script = ScriptSession::FromStream(std::cin, answers, hooks.Name);
    }
    else if (options.Script)
    {
        ScriptParseResult loaded = Script::Load(*options.Script);
        if (!loaded.Error.empty())
        {
            return Usage(hooks.Name, loaded.Error);
        }
        script = ScriptSession::FromSteps(std::move(loaded.Steps), hooks.Name);
    }

    if (options.DataDir && options.DataDir->empty())
    {
        return Usage(hooks.Name, "--data-dir: the folder name is empty; give the folder for the saved files");
    }
    // An explicit folder wins over the hook's; with no hook, or one that answers an empty text,
    // the current folder is taken below.
    std::string dataDir =
        options.DataDir ? *options.DataDir : (hooks.DefaultDataDir ? hooks.DefaultDataDir() : "");
    if (dataDir.empty())
    {
        std::error_code ignored;
        dataDir = std::filesystem::current_path(ignored).string();
        std::fprintf(
            stderr,
            "%s: neither XDG_DATA_HOME nor HOME is set to a folder, so saved files go to the current "
            "folder %s (choose another with --data-dir)\n",
            hooks.Name.c_str(), dataDir.c_str());
    }
    if (const std::string error = PrepareDataDir(dataDir); !error.empty())
    {
        return Usage(hooks.Name, error);
    }
    // Held until the program ends, past the runtime's shut-down and its last saves.
    DataFolderLock lock;
    // Acquire opens a file inside the folder, so PrepareDataDir has to make the folder first.
    if (const std::string error = lock.Acquire(dataDir); !error.empty())
    {
        return Usage(hooks.Name, error);
    }
    Application::SetPersistentDataPath(dataDir);
    Culture::SetCurrent(options.Culture);

    const std::string scene = options.Scene ? *options.Scene : hooks.StartScene;
    if (scene.empty())
    {
        return Usage(hooks.Name, "no start scene: give one with --scene ADDRESS");
    }

    // The runtime starts with its own random source, quit request and screen: the seed and the
    // headless screen's size go to this run's.
    Runtime runtime;
    if (options.Seed)
    {
        Random::InitState(*options.Seed);
    }
    if (options.Headless)
    {
        // Set before the install hook and the first scene can read the screen's size. In a window
        // run the hook gets --size through options instead.
        const auto [width, height] = options.Size.value_or(std::pair{1920, 1080});
        Screen::SetSize(width, height);
    }
    int status = 0;
    try
    {
        if (hooks.Install)
        {
            hooks.Install(runtime, options);
        }
        // Wraps the load alone, so that a missing scene is reported against --scene with status 2;
        // a SceneNotFound thrown later, in a frame, goes to the outer handlers.
        try
        {
            runtime.Scenes().LoadScene(scene);
        }
        catch (const SceneNotFound& e)
        {
            return Usage(hooks.Name, fmt::format("--scene: {}", e.what()));
        }
        if (options.Headless || !hooks.RunWindow)
        {
            if (!options.Headless)
            {
                std::fprintf(stderr, "%s: this build has no window; running headless\n", hooks.Name.c_str());
            }
            status = RunHeadless(runtime, options, script.get(), hooks);
        }
        else
        {
            status = hooks.RunWindow(runtime, options, script.get());
        }
        runtime.Shutdown();
    }
    catch (const StartupError& e)
    {
        return Usage(hooks.Name, e.what());
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s: %s\n", hooks.Name.c_str(), e.what());
        return EXIT_STEP_FAILED;
    }
    return status;
}

int Program::RunHeadless(Runtime& runtime, const Options& options, ScriptSession* script,
                         const ProgramHooks& hooks)
{
    ScriptRunner runner([&runtime, dt = options.Dt]() { runtime.Step(dt); }, hooks.Screenshot);
    if (script != nullptr)
    {
        while (true)
        {
            if (const std::optional<ScriptEnd> end = script->Advance(runner, true))
            {
                return end->Status;
            }
        }
    }
    // Reached only without a script, as the loop above leaves only by returning or throwing. The
    // request is tested before each frame, so one made while the scene loaded means no frame runs.
    while (!Application::IsQuitRequested())
    {
        runtime.Step(options.Dt);
    }
    return 0;
}

std::string Program::PrepareDataDir(const std::string& dataDir)
{
    constexpr const char* CHOOSE = "choose another with --data-dir";
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // An existing folder is no error for create_directories. is_directory reuses error, so the
    // message gives the system's reason when there is one and 'it is not a folder' otherwise.
    if (error || !std::filesystem::is_directory(dataDir, error))
    {
        return fmt::format("cannot use '{}' as the data folder: {}; {}", dataDir,
                           error ? error.message() : "it is not a folder", CHOOSE);
    }
    // Every save would fail later, each only with a line on the console: try a file now.
    const std::string probe =
        (std::filesystem::path(dataDir) / fmt::format(".write-check-{}", ::getpid())).string();
    // O_EXCL refuses a file that already exists, so the probe cannot touch anyone's data. The
    // process id in the name keeps apart two copies checking at the same time, which can happen
    // because Main takes the lock only afterwards.
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0)
    {
        return fmt::format("cannot write to the data folder '{}': {}; {}", dataDir, std::strerror(errno),
                           CHOOSE);
    }
    ::close(file);
    ::unlink(probe.c_str());
    return {};
}

} // namespace engine::driver
