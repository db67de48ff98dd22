#include "engine/driver/Program.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupError.h"

#include <cstdio>
#include <filesystem>
#include <fmt/format.h>

namespace engine::driver
{

namespace
{
constexpr int EXIT_STEP_FAILED = 1;
constexpr int EXIT_USAGE = 2;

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

    std::vector<ScriptStep> steps;
    if (options.Script)
    {
        ScriptParseResult script = Script::Load(*options.Script);
        if (!script.Error.empty())
        {
            return Usage(hooks.Name, script.Error);
        }
        steps = std::move(script.Steps);
    }

    std::string dataDir = options.DataDir ? *options.DataDir : (hooks.DefaultDataDir ? hooks.DefaultDataDir() : ".");
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error || !std::filesystem::is_directory(dataDir))
    {
        return Usage(hooks.Name, fmt::format("cannot use '{}' as the data directory: {}", dataDir,
                                             error ? error.message() : "not a directory"));
    }
    Application::SetPersistentDataPath(dataDir);
    Application::ResetQuitRequest();
    Culture::SetCurrent(options.Culture);
    if (options.Seed)
    {
        Random::InitState(*options.Seed);
    }

    const std::string scene = options.Scene ? *options.Scene : hooks.StartScene;
    if (scene.empty())
    {
        return Usage(hooks.Name, "no start scene: give one with --scene ADDRESS");
    }

    Runtime runtime;
    int status = 0;
    try
    {
        if (hooks.Install)
        {
            hooks.Install(runtime, options);
        }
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
            status = RunHeadless(runtime, options, steps, hooks);
        }
        else
        {
            status = hooks.RunWindow(runtime, options, steps);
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

int Program::RunHeadless(Runtime& runtime, const Options& options, const std::vector<ScriptStep>& steps,
                         const ProgramHooks& hooks)
{
    ScriptRunner runner([&runtime, dt = options.Dt]() { runtime.Step(dt); }, hooks.Screenshot);
    if (options.Script)
    {
        const auto outcome = runner.Run(steps);
        if (outcome.Failed)
        {
            std::fprintf(stderr, "%s: %s\n", hooks.Name.c_str(), outcome.Error.c_str());
            return EXIT_STEP_FAILED;
        }
        return 0;
    }
    while (!Application::IsQuitRequested())
    {
        runtime.Step(options.Dt);
    }
    return 0;
}

} // namespace engine::driver
