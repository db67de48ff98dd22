#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"
#include "game/Core/Game/Play/Forward.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Empties a container whose dish was served in this frame and makes it accept the first
// ingredients of the level's dishes again.
class CleanupCollectedDishSystem final : public GroupCleanupSystem
{
public:
    using Dependencies =
        engine::di::Deps<GameContext&, ReactiveSystems::StoreIngredientsIntoContainersSystem&>;
    CleanupCollectedDishSystem(GameContext& context,
                               ReactiveSystems::StoreIngredientsIntoContainersSystem& storingSystem);

protected:
    using GroupCleanupSystem::Cleanup;
    void Cleanup(GameEntity& entity) override;

private:
    ReactiveSystems::StoreIngredientsIntoContainersSystem& _storingSystem;
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
