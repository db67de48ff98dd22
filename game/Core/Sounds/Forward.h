#pragma once

// Declarations of the classes of game/Core/Sounds/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Sounds
{

class AudioSourcesData;
class SoundsConfig;

} // namespace Core::Sounds
