#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/IExecuteSystem.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <vector>

namespace Core::Game::Play::ECS::Systems::ExecuteSystems
{

// Moves every walking entity along its local x and, once its walking time is used up, ends the
// walk and runs its arrival callback. The walker may stop up to one frame's step past its
// target; its position is not corrected.
class HorizontalMoveSystem final : public engine::ecs::IExecuteSystem
{
public:
    using Dependencies = engine::di::Deps<GameContext&>;
    explicit HorizontalMoveSystem(GameContext& context);

    void Execute() override;

private:
    GameContext& _context;
    engine::ecs::Group& _group;
    // A copy of the group, reused every frame, so that arrivals may remove components and
    // destroy entities while the frame walks it.
    std::vector<GameEntity*> _buffer;
};

} // namespace Core::Game::Play::ECS::Systems::ExecuteSystems
