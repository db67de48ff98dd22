#pragma once

#include "engine/driver/CommandLine.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/ScriptSession.h"

#include <functional>
#include <string>

namespace engine
{
class Runtime;
}

namespace engine::driver
{

// What an executable plugs into the runtime's start-up. The engine knows no game and no
// window; the executable's main() fills this in.
struct ProgramHooks
{
    std::string Name = "cafe";
    // The scene the game starts in when --scene is not given.
    std::string StartScene;
    // The per-user data folder used when --data-dir is not given; empty when the system names
    // none (no HOME), and the current folder is then used, with a note saying so.
    std::function<std::string()> DefaultDataDir;
    // Runs once the runtime exists, before the first scene loads: UI, assets, rendering,
    // the game's own registrations.
    std::function<void(Runtime&, const Options&)> Install;
    // Draws the current frame into a PNG (headless too); may be empty.
    Screenshotter Screenshot;
    // Runs the game in a window until it quits, carrying out the script's steps (when there is
    // a script) as frames pass; answers the exit status. Empty when this build has no window.
    std::function<int(Runtime&, const Options&, ScriptSession*)> RunWindow;
    // Extra lines for --version.
    std::function<std::string()> VersionDetails;
};

class Program
{
public:
    // The whole life of the executable: flags, start-up, the main loop, shut-down.
    [[nodiscard]] static int Main(int argc, char** argv, const ProgramHooks& hooks);
    // The headless main loop: fixed time step, the script's steps, or frames until quit.
    [[nodiscard]] static int RunHeadless(Runtime& runtime, const Options& options, ScriptSession* script,
                                         const ProgramHooks& hooks);
    // The folder the saved files go to, made when missing; an error text naming the folder and
    // the reason when it cannot be used (not a folder, not writable).
    [[nodiscard]] static std::string PrepareDataDir(const std::string& dataDir);
};

} // namespace engine::driver
