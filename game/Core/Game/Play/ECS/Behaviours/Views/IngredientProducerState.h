#pragma once

#include <string>

namespace Core::Game::Play::ECS::Behaviours::Views
{

// The states of a producer; each is shown by its name on the producer's state views.
enum class IngredientProducerState
{
    Empty = 0,
    Prepare = 1,
    Done = 2,
};

// "Empty", "Prepare" or "Done".
[[nodiscard]] std::string ToString(IngredientProducerState state);

} // namespace Core::Game::Play::ECS::Behaviours::Views
