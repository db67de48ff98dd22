#pragma once

namespace Core::Game::Play
{

// Makes the level simulation's scene components (the systems installer) known to scene files,
// under their class names.
class LevelComponentTypes
{
public:
    static void Register();
};

} // namespace Core::Game::Play
