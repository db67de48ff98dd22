#pragma once

#include "game/Core/Game/Play/Tutorial/TutorialStep.h"

#include <string>
#include <vector>

namespace Core::Game::Play::Tutorial
{

// One authored tutorial: its ID, the saved level index at which it is due and its steps.
struct TutorialItem
{
    std::string ID;
    int LevelIndex = 0;
    std::vector<TutorialStep> TutorialSteps;
};

} // namespace Core::Game::Play::Tutorial
