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

    // For the views that the Play scene's context injects before they wake: false, with an error
    // naming the object, when the view woke without its entity or its services (it was placed
    // outside that context), so that it wires no taps it could not answer.
    [[nodiscard]] bool WokeInjected(bool servicesSet) const;

private:
    GameEntity* _entity = nullptr;
};

} // namespace Core::Game::Play::ECS::Behaviours::Common
