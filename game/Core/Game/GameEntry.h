#pragma once

#include <memory>

namespace engine
{
class Runtime;
}
namespace Core::Game::Installers
{
class GameSettingsInstaller;
}

namespace Core::Game
{

// How the executable starts the game: it registers the game's first scene and opens it. The
// first scene holds the project context (running GameInstaller and GameSettingsInstaller),
// which lives until the app quits, and the entry component.
class GameEntry
{
public:
    // The address of the first scene, which the app opens when no other scene is asked for.
    static constexpr const char* START_SCENE = "GameStart";

    // Registers the first scene with the runtime's scenes. Without settings, the authored
    // configuration assets are loaded when the scene is built.
    static void Register(engine::Runtime& runtime,
                         std::shared_ptr<Installers::GameSettingsInstaller> settings = nullptr);

    // The authored settings installer with its configuration assets. Throws with the file
    // and the JSON path when an asset cannot be read.
    [[nodiscard]] static std::shared_ptr<Installers::GameSettingsInstaller> LoadSettings();
};

} // namespace Core::Game
