#pragma once

// Declarations of the classes of game/Core/Profile/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Profile
{

class PlayerData;
class ProfileManager;

} // namespace Core::Profile
