#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Ends the one-frame icon requests; their spawning tasks keep what they took from them.
class CleanupSpawnIngredientViewsSystem final : public GroupCleanupSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit CleanupSpawnIngredientViewsSystem(GameContext& context);
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
