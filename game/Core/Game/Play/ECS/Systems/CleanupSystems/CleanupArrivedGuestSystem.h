#pragma once

#include "engine/di/Container.h"
#include "game/Core/Game/Play/ECS/Systems/CleanupSystems/GroupCleanupSystem.h"

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// Ends the one-frame mark that a guest has reached its seat.
class CleanupArrivedGuestSystem final : public GroupCleanupSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit CleanupArrivedGuestSystem(GameContext& context);
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
