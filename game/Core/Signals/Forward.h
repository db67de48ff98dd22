#pragma once

// Declarations of the classes of game/Core/Signals/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::Signals
{

class LevelFinishSignal;
class LevelStartSignal;
class TransactionSignal;
class UpdateLevelSystemExecutionStateSignal;

} // namespace Core::Signals
