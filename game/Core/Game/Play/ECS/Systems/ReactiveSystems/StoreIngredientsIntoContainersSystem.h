#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/IInitializeSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <memory>
#include <utility>
#include <vector>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Puts an offered ingredient that served no guest into the first container that accepts it as
// the next ingredient of one of the level's dishes of two or more ingredients. The containers
// are tried in the order in which they were registered when the level started.
//
// A container with content c0 ... c(n-1) accepts every ingredient d(n) of a level dish d with
// more than n ingredients (and at least two) that begins with c0 ... c(n-1); an empty container
// accepts the first ingredient of every such dish.
class StoreIngredientsIntoContainersSystem final : public engine::ecs::ReactiveSystem<GameEntity>,
                                                   public engine::ecs::IInitializeSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&, const Configs::LevelDataProvider&>;
    StoreIngredientsIntoContainersSystem(GameContext& context,
                                         const Configs::LevelDataProvider& levelDataProvider);

    // Registers every container present when the level starts, in the group's order.
    void Initialize() override;

    // Recomputes what the container accepts next from its content; a container not seen
    // before is registered with the first ingredients of the level's dishes.
    void UpdatePossibleIngredientsForContainer(::Play::ECS::IngredientContainerViewComponent& container);

    // What the container accepts next; empty for a container never registered.
    [[nodiscard]] std::vector<Configs::IngredientType>
    PossibleIngredients(const ::Play::ECS::IngredientContainerViewComponent& container) const;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    using PossibleIngredients_ = std::vector<Configs::IngredientType>;

    // What one container accepts next, and the content that this was worked out for.
    struct ContainerEntry
    {
        ::Play::ECS::IngredientContainerViewComponent* Container = nullptr;
        PossibleIngredients_ Possible;
        Configs::OrderDataItem::IngredientList ComputedFor;
    };

    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
    [[nodiscard]] ContainerEntry* Find(const ::Play::ECS::IngredientContainerViewComponent& container);

    engine::ecs::Group& _ingredientContainers;
    std::vector<std::shared_ptr<Configs::OrderDataItem>> _levelDishes;
    // Entries are added, never removed, and tried in the order in which they were added.
    std::vector<ContainerEntry> _containerToPossibleIngredients;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
