#pragma once

namespace Core::Signals
{

// The profile has just been reset.
class ResetPlayerDataSignal
{
};

} // namespace Core::Signals
