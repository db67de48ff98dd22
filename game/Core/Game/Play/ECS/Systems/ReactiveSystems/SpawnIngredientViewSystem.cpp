#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/SpawnIngredientViewSystem.h"

#include "engine/core/GameObject.h"
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

SpawnIngredientViewSystem::SpawnIngredientViewSystem(GameContext& context, UI::IngredientViewSpawner& spawner)
    : ReactiveSystem(context, GetTrigger()), _spawner(spawner)
{
}

const engine::ecs::Matcher& SpawnIngredientViewSystem::GetTrigger()
{
    return GameMatcher::PlayECSSpawnIngredientViews();
}

bool SpawnIngredientViewSystem::Filter(GameEntity& entity) { return entity.hasPlayECSSpawnIngredientViews(); }

void SpawnIngredientViewSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
    {
        const auto& request = entity->playECSSpawnIngredientViews();
        SpawnIngredients(request.Ingredients, request.Root).Forget();
    }
}

engine::Task<>
SpawnIngredientViewSystem::SpawnIngredients(std::shared_ptr<std::vector<Configs::IngredientType>> ingredients,
                                            engine::Handle<engine::Transform> root)
{
    // The spawner lives with the Play scene's services; a request still running when the scene
    // ends stops at its next icon, whose root is gone with the scene.
    UI::IngredientViewSpawner& spawner = _spawner;
    if (ingredients == nullptr)
    {
        co_return;
    }
    // The list is read afresh for every icon: its asker may withdraw the request by emptying the
    // list while an icon loads (a container emptied before its icons came), and an icon whose
    // ingredient has left the list by the time it exists is destroyed before it is drawn.
    for (std::size_t i = 0; i < ingredients->size(); ++i)
    {
        engine::GameObject* icon = co_await spawner.SpawnIngredient((*ingredients)[i], root);
        if (i >= ingredients->size() && icon != nullptr)
        {
            icon->SetActive(false);
            engine::Object::Destroy(icon);
            co_return;
        }
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
