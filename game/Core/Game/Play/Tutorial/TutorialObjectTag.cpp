/*
 * Ties the field names used in authored data to the tag's members, so that its ID, button and
 * bubble can be set there.
 */
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"

#include "engine/assets/TypeRegistrar.h"

namespace Core::Game::Play::Tutorial
{

void TutorialObjectTag::RegisterType(engine::assets::TypeRegistrar<TutorialObjectTag>& type)
{
    type.Field("TagID", &TutorialObjectTag::TagID)
        .Field("Button", &TutorialObjectTag::Button)
        .Field("TutorialBubble", &TutorialObjectTag::TutorialBubble);
}

} // namespace Core::Game::Play::Tutorial
