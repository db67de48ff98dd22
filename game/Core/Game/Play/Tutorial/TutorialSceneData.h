/*
 * Carries a scene's authored tutorials as a component, in which TutorialManager looks one up by
 * ID.
 */
#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "game/Core/Game/Play/Tutorial/TutorialItem.h"

#include <vector>

namespace Core::Game::Play::Tutorial
{

// The tutorials authored for one scene.
class TutorialSceneData : public engine::Component
{
public:
    // Searched from the front: of two items with the same ID, the first one counts.
    std::vector<TutorialItem> TutorialItems;

    static void RegisterType(engine::assets::TypeRegistrar<TutorialSceneData>& type)
    {
        type.Field("TutorialItems", &TutorialSceneData::TutorialItems);
    }
};

} // namespace Core::Game::Play::Tutorial
