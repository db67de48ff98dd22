#pragma once

namespace Core::Game::Play
{

// Makes the Play scene's own components (its installer, the HUD and the popups' views) and the
// tutorial's components (which the Home scene uses too) known to scene and template files under
// their class names, and its settings installer known to authored scene contexts.
class PlaySceneComponentTypes
{
public:
    static void Register();
};

} // namespace Core::Game::Play
