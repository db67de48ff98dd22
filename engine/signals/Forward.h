#pragma once

// Declarations of the classes of engine/signals/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace engine::signals
{

class SignalBus;

} // namespace engine::signals
