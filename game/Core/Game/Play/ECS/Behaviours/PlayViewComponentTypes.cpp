/*
 * Enters the entity views and the UI root in the engine's component registry, pairing each C++
 * type with a string name.
 */
#include "game/Core/Game/Play/ECS/Behaviours/PlayViewComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientsContainerViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/TimerViewBehaviour.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"

namespace Core::Game::Play::ECS::Behaviours
{

void PlayViewComponentTypes::Register()
{
    using engine::assets::ComponentRegistry;
    // The names are plain strings, so renaming a class does not change them. A changed string no
    // longer matches the files that still use the old one.
    ComponentRegistry::Register<Views::GuestViewBehaviour>("GuestViewBehaviour");
    ComponentRegistry::Register<Views::IngredientProducerViewBehaviour>("IngredientProducerViewBehaviour");
    ComponentRegistry::Register<Views::IngredientsContainerViewBehaviour>(
        "IngredientsContainerViewBehaviour");
    ComponentRegistry::Register<Views::TimerViewBehaviour>("TimerViewBehaviour");
    ComponentRegistry::Register<Play::UI::PlayUIRoot>("PlayUIRoot");
}

} // namespace Core::Game::Play::ECS::Behaviours
