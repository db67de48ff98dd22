#pragma once

#include "engine/assets/TypeRegistrar.h"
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

    static void RegisterType(engine::assets::TypeRegistrar<TutorialItem>& type)
    {
        type.Field("ID", &TutorialItem::ID)
            .Field("LevelIndex", &TutorialItem::LevelIndex)
            .Field("TutorialSteps", &TutorialItem::TutorialSteps);
    }
};

} // namespace Core::Game::Play::Tutorial
