#pragma once

// Declarations of the classes of game/Core/Game/UI/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Game::UI::Common
{

class StateViewContainer;

} // namespace Core::Game::UI::Common

namespace Core::Game::UI::VFX
{

class FlyingConsumablePanelReceiver;

} // namespace Core::Game::UI::VFX
