/*
 * A serve request lasts until this cleanup runs: the base gathers the entities that carry it and
 * removes the component, leaving the container's content alone.
 */
#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Ends the containers' one-frame serve requests.
class CleanupAssembledDishSystem final : public GroupCleanupSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit CleanupAssembledDishSystem(GameContext& context);
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
