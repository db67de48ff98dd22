#pragma once

// Declarations of the classes of game/Core/UI/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::UI
{

class UIRoot;

} // namespace Core::UI

namespace Core::UI::Camera
{

class UICamera;

} // namespace Core::UI::Camera
