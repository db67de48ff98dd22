#pragma once

namespace Core::Game::Home
{

// Makes the Home scene's components (its installer, the HUD, the screens and their rows) known
// to scene and template files, under their class names.
class HomeComponentTypes
{
public:
    static void Register();
};

} // namespace Core::Game::Home
