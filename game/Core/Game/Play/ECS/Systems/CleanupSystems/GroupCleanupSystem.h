#pragma once

#include "engine/ecs/ICleanupSystem.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <vector>

namespace Core::Game::Play::ECS::Systems::CleanupSystems
{

// The shape every cleanup system of the level shares: once per frame it copies the group of the
// one-frame component it ends into a reused buffer (the work removes that component, which takes
// the entity out of the group) and works on each entity of the copy.
class GroupCleanupSystem : public engine::ecs::ICleanupSystem
{
public:
    GroupCleanupSystem(const GroupCleanupSystem&) = delete;
    GroupCleanupSystem& operator=(const GroupCleanupSystem&) = delete;

    void Cleanup() final;

protected:
    // The group of the one component at componentIndex, which the work removes.
    GroupCleanupSystem(GameContext& context, int componentIndex);

    // The work on one entity of the group; by default the removal of the component.
    virtual void Cleanup(GameEntity& entity);

    const int _componentIndex;
    GameContext& _context;
    engine::ecs::Group& _group;
    std::vector<GameEntity*> _buffer;
};

} // namespace Core::Game::Play::ECS::Systems::CleanupSystems
