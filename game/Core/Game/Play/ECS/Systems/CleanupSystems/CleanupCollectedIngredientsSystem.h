#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Ends the marks of taken offers; the producer view answers the removal by starting over.
class CleanupCollectedIngredientsSystem final : public GroupCleanupSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit CleanupCollectedIngredientsSystem(GameContext& context);
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
