#pragma once

// Declarations of the classes of game/Core/Context/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Context
{

class ContextManager;

} // namespace Core::Context
