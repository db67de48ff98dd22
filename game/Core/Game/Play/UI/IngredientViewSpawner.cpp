#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"

#include "game/Core/Game/Play/Configs/LevelDataProvider.h"

namespace Core::Game::Play::UI
{

engine::Task<> IngredientViewSpawner::SpawnIngredient(Configs::IngredientType /*type*/,
                                                      engine::Handle<engine::Transform> /*root*/)
{
    co_return;
}

} // namespace Core::Game::Play::UI
