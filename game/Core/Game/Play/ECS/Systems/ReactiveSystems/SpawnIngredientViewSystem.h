#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/tasks/Task.h"
#include "game/Core/Game/Play/Configs/IngredientType.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Shows ingredient icons: each icon request becomes a task of its own that makes one icon per
// listed ingredient under the request's root, one after another in list order. The asker may
// withdraw a request by emptying its list; an icon that arrives after that is not shown.
class SpawnIngredientViewSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&, UI::IngredientViewSpawner&>;
    SpawnIngredientViewSystem(GameContext& context, UI::IngredientViewSpawner& spawner);

    [[nodiscard]] UI::IngredientViewSpawner& Spawner() const { return _spawner; }

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
    // Takes the list and the root at its start, within Execute: the request's component object
    // goes back to its pool at the end of the frame and serves later requests.
    engine::Task<> SpawnIngredients(std::shared_ptr<std::vector<Configs::IngredientType>> ingredients,
                                    engine::Handle<engine::Transform> root);

    UI::IngredientViewSpawner& _spawner;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
