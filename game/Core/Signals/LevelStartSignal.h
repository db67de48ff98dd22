#pragma once

namespace Core::Signals
{

// A level has been set up; LevelNumber is the 0-based index of the level played.
class LevelStartSignal
{
public:
    explicit LevelStartSignal(int levelNumber) : LevelNumber(levelNumber) {}

    int LevelNumber;
};

} // namespace Core::Signals
