#pragma once

#include "engine/core/Component.h"
#include "game/Core/Game/Play/Tutorial/TutorialItem.h"

#include <vector>

namespace Core::Game::Play::Tutorial
{

// The tutorials authored for one scene.
class TutorialSceneData : public engine::Component
{
public:
    std::vector<TutorialItem> TutorialItems;
};

} // namespace Core::Game::Play::Tutorial
