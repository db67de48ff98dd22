#pragma once

namespace Core::Game::Play::ECS::Behaviours
{

// Makes the entity views and the Play scene's UI root known to scene and template files, under
// their class names.
class PlayViewComponentTypes
{
public:
    static void Register();
};

} // namespace Core::Game::Play::ECS::Behaviours
