// The game's executable: the runtime's program driver with the game, the UI and the SDL2
// backend plugged in.
#include "app/Extras.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/ProjectContext.h"
#include "engine/driver/Program.h"
#include "engine/sdl/PictureLibrary.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlPaths.h"
#include "engine/sdl/SdlVersion.h"
#include "engine/sdl/Window.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/Game/DirectSceneStart.h"
#include "game/Core/Game/GameEntry.h"

#include <filesystem>

int main(int argc, char** argv)
{
    // Declared before the program runs so that it outlives the runtime: components that stop
    // their sounds while the runtime shuts down still find the window's audio device.
    engine::sdl::Window window;

    // The game's own assets sit beside the executable: installed, in the data folder next to
    // its bin folder; in the build tree, in the assets link beside it.
    if (const auto assets = engine::sdl::FindBesideExecutable({CAFE_ASSETS_FROM_BIN, "assets"}))
    {
        engine::assets::AssetCatalog::SetProgramRoot(*assets);
        // The build's emoji pictures sit beside the assets folder.
        engine::sdl::PictureLibrary::Get().UseEmojiPictures(
            (std::filesystem::path(*assets).parent_path() / "emoji.pictures").string());
    }

    engine::driver::ProgramHooks hooks;
    hooks.Name = "cafe";
    hooks.DefaultDataDir = [] { return engine::sdl::DefaultDataDirectory("cafe", "cafe"); };
    hooks.VersionDetails = [] { return engine::sdl::SdlVersion(); };
    hooks.StartScene = Core::Game::GameEntry::START_SCENE;
    // The window and its audio open before the first scene loads, so that sounds started while
    // the scene is built already reach the real device, and a missing display is reported early.
    hooks.Install = [&window, &hooks](engine::Runtime& runtime, const engine::driver::Options& options) {
        if (!options.Headless)
        {
            const auto [width, height] = options.Size.value_or(
                std::pair{engine::sdl::Window::DEFAULT_WIDTH, engine::sdl::Window::DEFAULT_HEIGHT});
            window.Open(hooks.Name, width, height);
        }
        // Authored scenes, templates by address, the UI's click routing and the tap locator.
        engine::ui::InstallUi(runtime);
        Core::Game::GameEntry::RegisterTypes();
        app::InstallExtras(runtime);
        Core::Game::GameEntry::Register(runtime);
        // A scene started directly (--scene) runs under the project's services too; they read
        // the game's own assets, whatever folder the scene comes from.
        if (options.Scene && *options.Scene != Core::Game::GameEntry::START_SCENE)
        {
            Core::Game::GameEntry::CreateProjectContext(Core::Game::GameEntry::LoadSettings()).Run();
            (void)Core::Game::DirectSceneStart::Watch(*options.Scene);
        }
        if (options.Assets)
        {
            engine::assets::AssetCatalog::Use(*options.Assets);
        }
    };
    hooks.Screenshot = [](const std::string& path) { return engine::sdl::WriteScreenshot(path); };
    hooks.RunWindow = [&window, &hooks](engine::Runtime& runtime, const engine::driver::Options& /*options*/,
                                        engine::driver::ScriptSession* script) {
        return window.Run(runtime, script, hooks.Screenshot);
    };
    return engine::driver::Program::Main(argc, argv, hooks);
}
