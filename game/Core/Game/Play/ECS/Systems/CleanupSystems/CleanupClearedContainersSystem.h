#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"
#include "game/Core/Game/Play/Forward.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// A container that its view reported empty accepts the first ingredients of the level's dishes
// again (the view's double tap empties the content without a recomputation of its own).
class CleanupClearedContainersSystem final : public GroupCleanupSystem
{
public:
    using Dependencies =
        engine::di::Deps<GameContext&, ReactiveSystems::StoreIngredientsIntoContainersSystem&>;
    CleanupClearedContainersSystem(GameContext& context,
                                   ReactiveSystems::StoreIngredientsIntoContainersSystem& storingSystem);

protected:
    using GroupCleanupSystem::Cleanup;
    void Cleanup(GameEntity& entity) override;

private:
    ReactiveSystems::StoreIngredientsIntoContainersSystem& _storingSystem;
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
