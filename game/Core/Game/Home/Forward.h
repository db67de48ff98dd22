#pragma once

// Declarations of the classes of game/Core/Game/Home/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Game::Home::Configs
{

class IngredientUnlockingIconsConfig;

} // namespace Core::Game::Home::Configs
