#pragma once

// Declarations of the classes of game/Core/Game/Installers/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Game::Installers
{

class GameSettingsInstaller;

} // namespace Core::Game::Installers
