#pragma once

namespace Core::Signals
{

// True: the level's timed systems run; false: they stop.
class UpdateLevelSystemExecutionStateSignal
{
public:
    explicit UpdateLevelSystemExecutionStateSignal(bool executeSystems) : ExecuteSystems(executeSystems) {}

    bool ExecuteSystems;
};

} // namespace Core::Signals
