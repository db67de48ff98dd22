#pragma once

namespace Core::Signals
{

// A level has ended, won or lost.
class LevelFinishSignal
{
public:
    LevelFinishSignal(bool isWin, int levelNumber) : IsWin(isWin), LevelNumber(levelNumber) {}

    bool IsWin;
    int LevelNumber;
};

} // namespace Core::Signals
