#pragma once

namespace Core::UI
{

// Makes the components of the UI framework (the UI camera and root, the view bases) known to
// scene and template files, under their class names. The game's own widgets are registered by
// the game's folder (GameEntry::RegisterTypes), and the tutorial's by Play's.
class UIComponentTypes
{
public:
    static void Register();
};

} // namespace Core::UI
