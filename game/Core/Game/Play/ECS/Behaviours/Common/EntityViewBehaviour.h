#pragma once

#include "engine/core/Component.h"
#include "game/Core/Game/Play/ECS/Behaviours/Common/IEntityView.h"

namespace Core::Game::Play::ECS::Behaviours::Common
{

// The base of the guest, producer, container and timer views: an engine component that makes
// its own entity in the level's world. The entity is neither destroyed nor released with the
// view: the guest logic destroys a guest's entity, and the end of the Play scene all the others.
class EntityViewBehaviour : public engine::Component, public IEntityView
{
public:
    [[nodiscard]] engine::GameObject& ViewObject() const override;
    [[nodiscard]] GameEntity* Entity() const override { return _entity; }
    // Creates the entity. Derived views call this first and then add their components.
    void Initialize(GameContext& context) override;

protected:
    void OnDestroy() override {}

private:
    GameEntity* _entity = nullptr;
};

} // namespace Core::Game::Play::ECS::Behaviours::Common
