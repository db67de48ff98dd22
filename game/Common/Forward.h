#pragma once

// Declarations of the classes of game/Common/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Common
{

class JsonDataManager;
class SoundManager;

} // namespace Common
