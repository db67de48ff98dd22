#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/StoreIngredientsIntoContainersSystem.h"

#include "engine/ecs/Group.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <algorithm>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

using ::Play::ECS::IngredientContainerViewComponent;

StoreIngredientsIntoContainersSystem::StoreIngredientsIntoContainersSystem(
    GameContext& context, const Configs::LevelDataProvider& levelDataProvider)
    : ReactiveSystem(context, GetTrigger()),
      _ingredientContainers(context.GetGroup(GameMatcher::PlayECSIngredientContainerView()))
{
    const auto& orders = levelDataProvider.LevelData().Orders();
    _levelDishes.assign(orders.begin(), orders.end());
}

const engine::ecs::Matcher& StoreIngredientsIntoContainersSystem::GetTrigger()
{
    return GameMatcher::PlayECSIngredient();
}

void StoreIngredientsIntoContainersSystem::Initialize()
{
    _containerToPossibleIngredients.clear();
    std::vector<GameEntity*> containers;
    _ingredientContainers.GetEntities(containers);
    for (GameEntity* entity : containers)
    {
        UpdatePossibleIngredientsForContainer(entity->playECSIngredientContainerView());
    }
}

StoreIngredientsIntoContainersSystem::ContainerEntry*
StoreIngredientsIntoContainersSystem::Find(const IngredientContainerViewComponent& container)
{
    for (ContainerEntry& entry : _containerToPossibleIngredients)
    {
        if (entry.Container == &container)
        {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<Configs::IngredientType> StoreIngredientsIntoContainersSystem::PossibleIngredients(
    const IngredientContainerViewComponent& container) const
{
    const ContainerEntry* entry = const_cast<StoreIngredientsIntoContainersSystem*>(this)->Find(container);
    return entry == nullptr ? PossibleIngredients_{} : entry->Possible;
}

void StoreIngredientsIntoContainersSystem::UpdatePossibleIngredientsForContainer(
    IngredientContainerViewComponent& container)
{
    ContainerEntry* entry = Find(container);
    if (entry == nullptr)
    {
        // A container's first call: the first ingredients of the dishes of two or more
        // ingredients, each once, whatever the container holds.
        entry = &_containerToPossibleIngredients.emplace_back();
        entry->Container = &container;
        entry->ComputedFor = *container.Ingredients;
        PossibleIngredients_* possible = &entry->Possible;
        for (const auto& dish : _levelDishes)
        {
            const auto& ingredients = *dish->Ingredients;
            if (ingredients.size() >= 2 &&
                std::find(possible->begin(), possible->end(), ingredients.front()) == possible->end())
            {
                possible->push_back(ingredients.front());
            }
        }
        return;
    }
    PossibleIngredients_* possible = &entry->Possible;
    possible->clear();
    const auto& content = *container.Ingredients;
    entry->ComputedFor = content;
    const std::size_t n = content.size();
    for (const auto& dish : _levelDishes)
    {
        const auto& ingredients = *dish->Ingredients;
        if (ingredients.size() == 1 || ingredients.size() <= n)
        {
            continue;
        }
        if (std::equal(content.begin(), content.end(), ingredients.begin()))
        {
            possible->push_back(ingredients[n]);
        }
    }
}

bool StoreIngredientsIntoContainersSystem::Filter(GameEntity& entity)
{
    return entity.hasPlayECSIngredient();
}

void StoreIngredientsIntoContainersSystem::Execute(std::vector<GameEntity*>& entities)
{
    // Of the offers of one frame only the first is handled.
    GameEntity& producer = *entities.front();
    if (producer.hasPlayECSCollectedIngredient())
    {
        return; // the offer served a guest in this frame
    }
    const Configs::IngredientType ingredient = producer.playECSIngredient().IngredientType;
    for (ContainerEntry& entry : _containerToPossibleIngredients)
    {
        IngredientContainerViewComponent* container = entry.Container;
        // A container emptied by the player's double tap keeps the list of its former content
        // until the end of a later frame, when its view's report of the empty container is
        // handled. The list is always worked out anew for a content that has changed since, so
        // that an emptied container never takes what only continued its former dish.
        if (*container->Ingredients != entry.ComputedFor)
        {
            UpdatePossibleIngredientsForContainer(*container);
        }
        const PossibleIngredients_& possible = entry.Possible;
        if (std::find(possible.begin(), possible.end(), ingredient) == possible.end())
        {
            continue;
        }
        container->Ingredients->push_back(ingredient);
        UpdatePossibleIngredientsForContainer(*container);
        producer.AddPlayECSCollectedIngredient(ingredient);
        return;
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
