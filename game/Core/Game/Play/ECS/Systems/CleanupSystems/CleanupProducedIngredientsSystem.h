#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Ends the producers' one-frame offers; an offer nothing took ends here and its producer stays ready.
class CleanupProducedIngredientsSystem final : public GroupCleanupSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit CleanupProducedIngredientsSystem(GameContext& context);
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
