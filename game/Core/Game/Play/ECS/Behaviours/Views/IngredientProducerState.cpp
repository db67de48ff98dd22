/*
 * Turns a producer state into the name its state views are chosen by.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerState.h"

#include "engine/core/Exceptions.h"

namespace Core::Game::Play::ECS::Behaviours::Views
{

std::string ToString(IngredientProducerState state)
{
    switch (state)
    {
    case IngredientProducerState::Empty:
        return "Empty";
    case IngredientProducerState::Prepare:
        return "Prepare";
    case IngredientProducerState::Done:
        return "Done";
    }
    // Reached only by a number outside the enum, such as 3; each named state has returned above.
    throw engine::ArgumentOutOfRangeError("state", std::to_string(static_cast<int>(state)));
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
