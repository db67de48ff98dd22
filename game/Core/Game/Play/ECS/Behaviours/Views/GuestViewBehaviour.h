#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/ecs/EntityEvents.h"
#include "engine/ui/Forward.h"
#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestState.h"

#include <string>
#include <vector>

namespace Play::ECS
{
class HorizontalMovingComponent;
class OrderedGuestComponent;
} // namespace Play::ECS

namespace Core::Game::Play::ECS::Behaviours::Views
{

// The root component of a guest view template. It makes the guest's entity when the spawning
// system has created the guest, and from then on shows the guest's road: walking in, waiting
// with its order in a speech bubble, walking out. It follows its entity only through the
// added events of the walk and of the registered order; it never removes or replaces components.
class GuestViewBehaviour : public Common::EntityViewBehaviour
{
public:
    // Creates the guest's entity with its view, an empty order slot and its walk, listens to the
    // walk and the order, and hides the speech bubble.
    void Initialize(GameContext& context) override;
    // Destroys the view's own object (at the end of the frame); the entity is left to the caller.
    void DestroyView();

    // The look shown now; WalkIn until the first change, as the template shows it.
    [[nodiscard]] GuestState State() const { return _state; }

    // The dump shows the look.
    void Describe(nlohmann::ordered_json& state) const override;

    static void RegisterType(engine::assets::TypeRegistrar<GuestViewBehaviour>& type);

protected:
    void OnDestroy() override;

private:
    void OnMoving(GameEntity& entity, const ::Play::ECS::HorizontalMovingComponent& component);
    void OnOrdered(GameEntity& entity, const ::Play::ECS::OrderedGuestComponent& component);
    void SetState(GuestState state);
    void SpawnOrder();
    void SetWalkInAnimation();
    void SetWaitingAnimation();
    void SetWalkOutAnimation();
    void PlayRandomAnimation(const std::vector<std::string>& names);

    std::vector<std::string> _animationNamesWalkIn;
    std::vector<std::string> _animationNamesWaiting;
    std::vector<std::string> _animationNamesWalkOut;
    engine::Handle<engine::ui::Canvas> _canvas;
    engine::Handle<engine::ui::Animator> _animator;
    engine::Handle<engine::Transform> _characterTransform;
    engine::Handle<engine::GameObject> _speechBubble;
    float _movingSpeed = 0.0f;
    engine::Handle<engine::Transform> _ingrevientsViewRoot;

    GuestState _state = GuestState::WalkIn;
    engine::ecs::ComponentListener _movingListener;
    engine::ecs::ComponentListener _orderedListener;
};

} // namespace Core::Game::Play::ECS::Behaviours::Views
